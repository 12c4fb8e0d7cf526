// The character's wounds, healing and death.

#include "core/utilities/core_extensions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"
#include "player/abilities/in_game_ability.h"
#include "player/body/aim_ring_behavior.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"
#include "player/common/camera_shake.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/hit_feedback.h"
#include "run/levels/level_controller.h"
#include "run/pages/ui_game.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kHitTextHeight = 3.75f;
constexpr float kGameOverDelay = 2.0f;  // seconds

}  // namespace

bool CharacterBehaviour::TakeDamage(float damage) {
    InGameAbility* abilities = InGameAbility::instance;
    // An absorbed hit counts as landed: the caller gets true, though health, bar and hit feedback
    // stay as they are.
    if (abilities && abilities->AbsorbHit()) return true;
    if (currentHealth <= 0.0f || isInvulnerable) return false;

    // The clamp keeps health from going below zero: a hit of 50 on 30 health leaves 0, not -20,
    // and that 0 is what the test for death below looks for.
    currentHealth = Clamp(currentHealth - damage, 0.0f, MaxHealth());
    if (healthbarBehaviour) healthbarBehaviour->OnHealthChanged();
    ShakeCamera(kWoundShake);
    if (abilities) abilities->OnDamage();

    if (currentHealth <= 0.0f) Die();
    PlayHitFeedback(damage);
    return true;
}

void CharacterBehaviour::PlayHitFeedback(float damage) {
    FlashOnHit(*graphics->meshRenderer, kWhite, hitShineTweenCase);
    graphics->PlayHitAnimation();

    const std::vector<AudioClip>& cries = AudioController::GetAudioClips().characterHit;
    if (!cries.empty()) AudioController::PlaySound(GetRandomItem(cries));
    Haptic::Play(Haptic::HAPTIC_LIGHT);

    ShowDamageNumber("PlayerHit", damage, GetTransform().Position() + kUp * kHitTextHeight);
}

void CharacterBehaviour::Heal(int healAmount) {
    // Healing stops at the maximum: 25 on top of 90 out of 100 gives 100. Only the health changes
    // here; isDead and isActive are left alone.
    currentHealth = Clamp(currentHealth + static_cast<float>(healAmount), 0.0f, MaxHealth());
    if (healthbarBehaviour) healthbarBehaviour->OnHealthChanged();
    AudioController::PlaySound(AudioController::GetAudioClips().YelskHeal);
    healingParticle->Play();
}

void CharacterBehaviour::MakeInvulnerable(float duration) {
    isInvulnerable = true;
    godModeParticle->Play();

    // A new call replaces the end that is still pending. With 3 seconds granted at 0 and again at
    // 2, the protection lasts until 5; without this the first timer would end it at 3.
    KillActive(invulnerabilityTweenCase);
    invulnerabilityTweenCase = Tween::DelayedCall(duration, {this, &CharacterBehaviour::EndInvulnerability});
}

void CharacterBehaviour::EndInvulnerability() {
    isInvulnerable = false;
    godModeParticle->Stop();
}

void CharacterBehaviour::Die() {
    if (healthbarBehaviour) healthbarBehaviour->DisableBar();
    // This has to come before isActive is cleared, because OnCloseEnemyChanged ignores calls on an
    // inactive character. The other way round, the aimed enemy would stay set and the ring would
    // stay visible on it.
    OnCloseEnemyChanged(nullptr);
    isActive = false;
    SetEnabled(false);
    enemyDetector->SetActive(false);
    if (aimRingBehavior) aimRingBehavior->Hide();

    // OnDeath sets isDead, so listeners of OnDied below already find IsDead() true.
    OnDeath();
    graphics->EnableRagdoll();
    OnDied();
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

void CharacterBehaviour::OnDeath() {
    if (auto* page = Scene::FindComponent<UIGame>()) page->DuckMusic();
    graphics->OnDeath();
    isDead = true;
    AudioController::PlaySound(AudioController::GetAudioClips().Failed);

    // The level controller hears of the death only after the delay, while isDead and OnDied take
    // effect at once.
    Tween::DelayedCall(kGameOverDelay, {this, [] { LevelSystem::LevelController::OnPlayerDied(); }});
}

}  // namespace Corvane::Brakkan
