// The bomber's volleys and kicks.

#include "enemies/bosses/boss_bomb_behaviour.h"
#include "enemies/bosses/boss_bomber_behaviour.h"
#include "enemies/bosses/projectile_pool.h"
#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "platform/audio/audio_controller.h"
#include "platform/camera/virtual_camera.h"
#include "player/character_behaviour.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {
namespace {

// Applied to x and z separately, so the area is a square around the player, not a circle.
constexpr int kScatter = 4;  // how far off the player a volley's later bombs may fall
constexpr float kThrowVolume = 0.3f;
constexpr float kCrushShare = 0.5f;  // of the player's full health
constexpr float kShakeGain = 1.4f;

constexpr float kKickSoundDelay = 0.3f;  // seconds
constexpr float kJumpResetDelay = 0.3f;  // seconds
constexpr float kJumpTimerReset = 4.0f;  // seconds
constexpr float kShakeFade = 0.04f;      // seconds

}  // namespace

// Turns to the player at once, unlike the gradual turn in OnPhysicsStep, so an attack starts
// already aimed.
void BossBomberBehaviour::StandAndFacePlayer() {
    StopMoving();
    animatorRef->SetBool(ANIMATOR_RUN_HASH, false);
    SetRotation(FacingPlayer());
}

// Throws nothing itself: the Hit callbacks of the clip lead to OnBossHit, which throws one bomb
// apiece. The first bomb goes to where the player stands now, not at the throw.
void BossBomberBehaviour::PerformHit() {
    StandAndFacePlayer();
    shotsAmount = settings.shotsPerAttempt;
    bombPoint = TargetPosition();
    animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, true);
    animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
}

void BossBomberBehaviour::OnBossHit() {
    auto& bomb = *bulletPool->GetPooledObject()->GetComponent<BossBombBehaviour>();
    // Must come before FlyTo, whose height curve starts from the bomb's present height.
    bomb.GetTransform().SetPosition(shootPointTransform->Position());
    bomb.Init(*this, settings.bombExplosionDuration, Random::Range(settings.bombDamageMin, settings.bombDamageMax),
              settings.bombExplosionRadius);
    bomb.FlyTo(bombPoint, settings.yBombMovementCurve);
    AudioController::PlaySound(AudioController::GetAudioClips().explode);
    AudioController::PlaySound(AudioController::GetAudioClips().shoot2, kThrowVolume);

    const auto stray = [] { return static_cast<float>(Random::Range(-kScatter, kScatter)); };
    // Chosen right after a throw, so the player can move away before the next one. With 3 shots,
    // the second and third are scattered and the count runs 2, 1, 0, which ends the volley.
    bombPoint = TargetPosition() + Vector3{stray(), 0.0f, stray()};

    --shotsAmount;
    if (shotsAmount > 0) return;
    animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, false);
    ChasePlayer();
}

void BossBomberBehaviour::OnBombExploded(const BossBombBehaviour& bossBombBehaviour, bool playerHitted) {
    // A direct hit keeps the full 1. Otherwise, 4 units away with a bombShakeDistance of 10 gives
    // 0.6, which is 60% of the way from the shortest shake to the longest; from 10 units on there
    // is none. A bombShakeDistance of zero skips the division and leaves the full shake.
    float nearness = 1.0f;
    if (!playerHitted && settings.bombShakeDistance > 0.0f) {
        const float distance = Distance(TargetPosition(), bossBombBehaviour.GetTransform().Position());
        nearness -= Clamp01(distance / settings.bombShakeDistance);
    }
    if (nearness > 0.0f) Shake(Lerp(settings.bombShakeDurationMin, settings.bombShakeDurationMax, nearness));
}

void BossBomberBehaviour::PerformKick() {
    StandAndFacePlayer();
    // The cooldown can end a volley with bombs still to throw, so the flag may still be set here.
    animatorRef->SetBool(ANIMATOR_SHOOTING_HASH, false);
    animatorRef->SetTrigger(ANIMATOR_KICK_HASH);
    CallAfter(kKickSoundDelay, {this, [] { AudioController::PlaySound(AudioController::GetAudioClips().punch1); }});
}

void BossBomberBehaviour::PerformJump() {
    StandAndFacePlayer();
    animatorRef->SetTrigger("Jump Attack");
    CallAfter(kJumpResetDelay, {this, [this] { jumpTimer = kJumpTimerReset; }});
}

// The damage is a share of full health, not of what is left: a maximum of 100 gives 50. Out of
// reach there is no effect either.
void BossBomberBehaviour::Crush(float reach, std::string_view effect, Vector3 place) {
    if (DistanceToPlayer() > reach) return;
    ParticlesController::PlayParticle(effect).SetPosition(place);
    characterBehaviour->TakeDamage(characterBehaviour->MaxHealth() * kCrushShare);
}

void BossBomberBehaviour::Shake(float duration) const {
    // The camera is unset until AfterActivation has fetched it.
    if (mainCameraCase) mainCameraCase->Shake(kShakeFade, kShakeFade, duration, kShakeGain);
}

}  // namespace Corvane::Brakkan
