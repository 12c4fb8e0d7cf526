/*
 * Runs a swing that outlasts its Attack() call: the clip's Hit lands the blow and HitFinish allows
 * the next swing, while a separate timer ends the slow running. The two ends are independent, so
 * the enemy may still be slow after its swing is over.
 */
#include "enemies/kinds/melee_enemy_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "player/character_behaviour.h"
#include "run/levels/level_controller.h"
#include "tween/particles/particles_controller.h"

namespace Corvane::Brakkan {

namespace {

constexpr std::string_view HIT_PARTICLE_HASH = "Enemy Melee Hit";

}  // namespace

void MeleeEnemyBehaviour::Attack() {
    // A call during a swing must not restart the clip or the timer.
    if (isHitting) return;
    isHitting = true;
    slowRunningTimer = slowDownDuration.Random();
    SetSlowRunning(true);
    AudioController::PlaySound(AudioController::GetAudioClips().enemyMeleeHit, 0.5f);
    animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
}

void MeleeEnemyBehaviour::OnPhysicsStep() {
    BaseEnemyBehavior::OnPhysicsStep();
    // The timer stands still while gameplay is not active.
    if (isDead || !isSlowRunning || !LevelSystem::LevelController::IsGameplayActive()) return;
    slowRunningTimer -= Time::Delta();
    if (slowRunningTimer <= 0.0f) SetSlowRunning(false);
}

void MeleeEnemyBehaviour::SetSlowRunning(bool isSlow) {
    isSlowRunning = isSlow;
    SetIsWalking(isSlow);
    // Worked out from the stats and not from the current speed, so repeated calls do not add up: a
    // moveSpeed of 4 and a multiplier of 0.5 give 2, then 4 again.
    navMeshAgent->speed = stats->moveSpeed * (isSlow ? slowDownSpeedMult : 1.0f);
}

void MeleeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType callbackType) {
    if (callbackType == EnemyCallbackType::Hit) {
        LandBlow();
    } else if (callbackType == EnemyCallbackType::HitFinish) {
        isHitting = false;
        InvokeOnAttackFinished();
    }
}

void MeleeEnemyBehaviour::LandBlow() {
    // Measured when the blow lands, so a player who has left hitRadius since the swing began is
    // not hurt.
    if (Distance(Position(), TargetPosition()) > hitRadius) return;
    characterBehaviour->TakeDamage(static_cast<float>(GetCurrentDamage()));
    ParticlesController::PlayParticle(HIT_PARTICLE_HASH).SetPosition(hitParticlePosition->Position());
}

void MeleeEnemyBehaviour::TakeDamage(float damage, Vector3 projectilePosition, Vector3 projectileDirection) {
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    Flinch();
}

}  // namespace Corvane::Brakkan
