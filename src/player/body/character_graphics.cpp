/*
 * Feeds the character's movement to the animator and times the footstep dust. OnMoving sets the
 * clip speed and the stride, then passes the same speed share to AdvanceFootsteps, which adds up
 * frame time until a step is due. OnMovingStoped clears that timer, so dust after a stop waits a
 * full interval.
 */
#include "player/body/character_graphics.h"

#include "enemies/base_enemy_behavior.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"
#include "tween/effects/footstep_particle_pool.h"

namespace Corvane::Brakkan {

namespace {

// Keeps the divisor above zero: with an interval of 0.25 seconds, a standstill gives a step every
// 2.5 seconds.
constexpr float kSlowestStepRate = 0.1f;  // as a share of the rate at full speed

}  // namespace

void CharacterGraphics::OnMovingStarted() {
    characterAnimator->SetBool(ANIMATOR_RUNNING_HASH, true);
}

void CharacterGraphics::OnMovingStoped() {
    characterAnimator->SetBool(ANIMATOR_RUNNING_HASH, false);
    footstepTimer = 0.0f;
}

void CharacterGraphics::OnMoving(float speedPercent, Vector3 direction, bool isTargetFound) {
    const DuoFloat clipSpeed = characterBehaviour->GetMovementSettings().AnimationMultiplier;
    characterAnimator->SetFloat(ANIMATOR_MOVEMENT_SPEED, clipSpeed.Lerp(speedPercent));

    // The way that it goes, as seen by a body that faces the enemy.
    Vector3 stride = kForward;
    if (isTargetFound) {
        const Vector3 enemyPosition = characterBehaviour->ClosestEnemyBehaviour()->GetTransform().Position();
        const Vector3 toEnemy = enemyPosition - GetTransform().Position();
        // Turning by minus the enemy's bearing puts the enemy straight ahead. For an enemy at +x
        // the bearing is 90 degrees, so moving along +x becomes a forward stride and moving along
        // +z a strafe to the left.
        stride = AngleAxis(-std::atan2(toEnemy.x, toEnemy.z) * kRadiansToDegrees, kUp) * direction;
    }
    characterAnimator->SetFloat(ANIMATOR_MOVEMENT_X_HASH, stride.x);
    characterAnimator->SetFloat(ANIMATOR_MOVEMENT_Y_HASH, stride.z);

    AdvanceFootsteps(speedPercent);
}

void CharacterGraphics::Reload() {
    characterAnimator->SetFloat(ANIMATOR_MOVEMENT_SPEED, 1.0f);
}

void CharacterGraphics::Disable() {
    OnMovingStoped();
}

void CharacterGraphics::Activate() {
    Reload();
}

void CharacterGraphics::AdvanceFootsteps(float speedPercent) {
    footstepTimer += Time::Delta();
    if (footstepTimer < baseStepInterval / std::max(speedPercent, kSlowestStepRate)) return;
    footstepTimer = 0.0f;

    const Transform* foot = useLeftFoot ? leftFootTransform : rightFootTransform;
    // The feet alternate even when no dust can be shown.
    useLeftFoot = !useLeftFoot;
    if (footstepParticlePrefab && foot && FootstepParticlePool::Instance) {
        FootstepParticlePool::Instance->GetParticle(foot->Position());
    }
}

}  // namespace Corvane::Brakkan
