// What happens to an enemy when it is hit and when it dies.

#include "enemies/base_enemy_behavior.h"
#include "enemies/states/abstract_state_machine.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/ability_flags.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/hit_feedback.h"
#include "player/common/ragdoll_behavior.h"
#include "run/drops/drop.h"
#include "run/levels/level_controller.h"
#include "run/rooms/active_room.h"
#include "tween/particles/particles_controller.h"
#include "tween/tween.h"

namespace Corvane::Brakkan {
namespace {

using LevelSystem::DropableItemType;
using LevelSystem::DropData;
using LevelSystem::LevelController;

constexpr std::string_view Dead_PARTICLE = "Dead particle";
constexpr std::string_view HitNew_PARTICLE = "Hitnew particle";

constexpr float kKnockBackDistance = 0.15f;
constexpr float kKnockBackDecay = 0.8f;  // a burst of hits pushes less and less

// All in seconds.
constexpr float kKnockBackRecoveryDelay = 0.5f;
constexpr float kHitNumberInterval = 0.18f;
constexpr float kFlashInterval = 0.11f;
constexpr float kBodyLifetime = 2.0f;

// True, and starts the interval anew, when it has passed in real time.
bool TakeTurn(float& lastTime, float interval) {
    // The time is stored only when the turn is granted, so a stream of hits cannot hold it off.
    // With an interval of 0.11 seconds, hits at 0, 0.05, 0.10 and 0.15 pass at 0 and 0.15.
    if (Time::UnscaledNow() - lastTime < interval) return false;
    lastTime = Time::UnscaledNow();
    return true;
}

}  // namespace

void BaseEnemyBehavior::TakeDamage(float damage, Vector3 projectilePosition, Vector3 projectileDirection) {
    if (isDead || damage <= 0.0f) return;

    currentHealth = Clamp(currentHealth - damage, 0.0f, MaxHealth());
    healthbarBehaviour->OnHealthChanged();
    // Stored before OnDeath, which uses it as the origin of the ragdoll's push. Stepping back
    // against the shot puts it behind the given position, so the body is thrown along the shot's
    // path.
    lastProjectilePosition = projectilePosition - projectileDirection;
    if (currentHealth <= 0.0f) OnDeath();

    KnockBack();
    HitEffect();
    ShowHitNumber(damage);

    lastDamagedTime = Time::UnscaledNow();
    OnTakenDamage();
    hasTakenDamage = true;
}

void BaseEnemyBehavior::OnPhysicsStep() {
    // Half a second after the last hit the strength climbs by one step length per physics step,
    // about 1 per second: from 0.64, after two hits, it is back in roughly 0.36 seconds.
    if (hitOffsetMult < 1.0f && Time::UnscaledNow() - lastDamagedTime > kKnockBackRecoveryDelay) {
        hitOffsetMult += Time::kPhysicsStep;
    }
}

// Moves the enemy straight away from the player, whatever the shot's direction. Successive quick
// hits push it 0.15, 0.12 and 0.096 units. While enemies are frozen or the player is invisible
// nothing moves, yet the strength still falls.
void BaseEnemyBehavior::KnockBack() {
    if (!AbilityFlags::IsFreez && !AbilityFlags::IsInvisible) {
        const Vector3 away = Normalized(Position() - TargetPosition());
        GetTransform().SetPosition(Position() + away * kKnockBackDistance * hitOffsetMult);
    }
    hitOffsetMult *= kKnockBackDecay;
}

void BaseEnemyBehavior::HitEffect() {
    if (!TakeTurn(lastHitShineTime, kFlashInterval)) return;

    FlashOnHit(*meshRenderer, HIT_OVERLAY_COLOR, hitShineTweenCase);
    // A boss is under fire for a whole fight, and would never show its colours.
    if (tier == EnemyTier::Boss) hitShineTweenCase.SetEasing(Ease::Type::ExpoOut);
    ParticlesController::PlayParticle(HitNew_PARTICLE).SetPosition(Position());
}

// Hits that fall within the interval are not added up: the number is the damage of this hit alone,
// even where it exceeds the health that was left.
void BaseEnemyBehavior::ShowHitNumber(float damage) {
    if (!TakeTurn(lastFlotingTextTime, kHitNumberInterval)) return;

    const Vector3 offset = GetTransform().Forward() * stats->hitTextOffsetForward + kUp * stats->hitTextOffsetY;
    ShowDamageNumber("Hit", damage, Position() + offset);
}

void BaseEnemyBehavior::HitAnimation(int animationIndex) {
    animatorRef->SetTrigger(ANIMATOR_HIT_HASH);
    animatorRef->SetInteger(ANIMATOR_HIT_INDEX_HASH, animationIndex);
    // Holds the end of the cooldown, in game time, and not the moment of the hit. Only Flinch
    // tests it; a direct call ignores it.
    hitAnimationTime = Time::Now() + ANIMATOR_HIT_COOLDOWN;
}

void BaseEnemyBehavior::Flinch() {
    // The upper bound is excluded, so the index is 0 or 1.
    if (hitAnimationTime < Time::Now()) HitAnimation(Random::Range(0, 2));
}

// isDead is also true for an enemy that still waits for its first activation. hasDied marks a real
// death, and lets Activate turn the dead away.
void BaseEnemyBehavior::MarkAsDead() {
    isDead = true;
    hasDied = true;
}

void BaseEnemyBehavior::OnDeath() {
    // Comes first, so that listeners reached during the steps below find the enemy dead, and
    // TakeDamage refuses further hits.
    MarkAsDead();
    navMeshAgent->SetEnabled(false);
    healthbarBehaviour->DisableBar();
    if (FreezEffect) FreezEffect->SetActive(false);
    enemyCollider->SetTrigger(false);
    // A running animator would go on posing the bones against the ragdoll.
    animatorRef->SetEnabled(false);

    ShowDeathFallAnimation();
    if (baseHitCollider) baseHitCollider->SetEnabled(false);
    ActivateRagdollOnDeath();
    DropResources();
    AudioController::PlaySound(AudioController::GetAudioClips().Skeletondeath);

    LevelController::OnEnemyKilled(*this);
    OnDiedEvent(*this);

    hasTakenDamage = false;
    stateMachine->StopMachine();
}

void BaseEnemyBehavior::ShowDeathFallAnimation() {
    enemyRigidbody->SetKinematic(true);
    enemyRigidbody->useGravity = false;

    Vector3 overhead = GetTransform().Forward() * 0.5f;
    overhead.y = 15.0f;
    const Vector3 point = Position() + overhead + GetTransform().Right() * Random::Range(-0.5f, 0.5f);
    enemyRigidbody->AddExplosionForce(deathExplosionForce, point, deathExplosionRadius);
}

void BaseEnemyBehavior::ActivateRagdollOnDeath() {
    SetWeaponRigsEnabled(false);
    EnableRagdoll(deathExplosionForce, lastProjectilePosition);
    ragdollCase = Tween::DelayedCall(kBodyLifetime, {this, &BaseEnemyBehavior::ClearBody});
}

void BaseEnemyBehavior::EnableRagdoll(float force, Vector3 point) {
    ragdoll->ActivateWithForce(point, force, deathExplosionRadius);
}

void BaseEnemyBehavior::ClearBody() {
    ragdoll->Disable();
    // The ragdoll may have carried the body off, so the effect goes to the hips and not to the
    // object's own position. The zero scale then hides the body without destroying the object.
    ParticlesController::PlayParticle(Dead_PARTICLE).SetPosition(hips->Position());
    GetTransform().SetLocalScale(0.0f);
}

void BaseEnemyBehavior::DropResources() {
    if (!LevelController::IsGameplayActive()) return;

    for (const DropData& drop : dropData) {
        if (drop.DropType == DropableItemType::Weapon || drop.DropType == DropableItemType::Character) {
            SpawnDrop(drop);
            continue;
        }
        // The upper bounds are excluded: 3 or 4 pieces, or 7 to 9 from an elite. The count is
        // capped by the amount, so a drop of 2 is cut into at most 2 pieces.
        const int pieces = tier == EnemyTier::Elite ? Random::Range(7, 10) : Random::Range(3, 5);
        for (const int amount : LevelController::SplitIntEqually(drop.Amount, std::min(pieces, drop.Amount))) {
            DropData piece = drop.Clone();
            piece.Amount = amount;
            SpawnDrop(piece);
        }
    }

    const LevelSystem::LevelData* level = LevelSystem::ActiveRoom::GetLevelData();
    // The percent is used as a share from 0 to 1, so 0.25 gives a heal in about a quarter of
    // deaths. It is rolled once, apart from the listed drops.
    if (level && Random::Value() <= level->healSpawnPercent) {
        SpawnDrop({.DropType = DropableItemType::Heal, .Amount = stats->HpForPlayer().Random()});
    }
}

void BaseEnemyBehavior::SpawnDrop(const DropData& drop) const {
    const Vector3 rotation{0.0f, Random::Range(0.0f, 360.0f), 0.0f};
    LevelSystem::Drop::SpawnDropItem(drop, Position(), rotation, false, &LevelSystem::Drop::ThrowItem);
}

}  // namespace Corvane::Brakkan
