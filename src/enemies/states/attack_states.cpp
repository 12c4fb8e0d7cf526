/*
 * Runs one attack for each stay in a state: entering clears the finished flag and listens to the
 * event that ends the attack, and that event sets the flag for the transitions to read.
 * AttackingState strikes on entry, while AimAndAttackState waits in its updates until the aim time
 * is over. Leaving unsubscribes again.
 */
#include "enemies/states/attack_states.h"

#include "enemies/kinds/range_enemy_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_time.h"

namespace Corvane::Enemy {
namespace {

constexpr float kAimSharpness = 10.0f;

}  // namespace

void AttackState::OnStart() {
    isFinished = false;
    EndOfAttack().Add(this, &AttackState::Finish);
}

void AttackState::OnEnd() {
    EndOfAttack().RemoveAll(this);
}

void AttackingState::OnStart() {
    // Listening comes first, so that an end raised inside Attack() is counted.
    AttackState::OnStart();
    Target().Attack();
}

void AttackingState::OnUpdate() {
    Vector3 direction = Target().TargetPosition() - Position();
    direction.y = 0.0f;
    Target().SetRotation(LookRotation(direction));
}

void AimAndAttackState::OnStart() {
    AttackState::OnStart();
    Target().GetAnimator().SetBool(ANIMATOR_AIM_HASH, true);
    Target().SetCanMove(false);
    nextAttackTime = Time::Now() + Target().Stats().aimDuration;
    hasAttacked = false;
}

void AimAndAttackState::OnUpdate() {
    Target().TurnTowardsTarget(kAimSharpness);
    // Updates go on until a transition is taken, so the flag keeps this to one attack.
    if (hasAttacked || Time::Now() <= nextAttackTime) return;
    hasAttacked = true;
    Target().Attack();
}

void AimAndAttackState::OnEnd() {
    Target().GetAnimator().SetBool(ANIMATOR_AIM_HASH, false);
    AttackState::OnEnd();
}

Event<>& AimAndAttackState::EndOfAttack() const {
    const auto* rangeEnemy = dynamic_cast<const Brakkan::RangeEnemyBehaviour*>(&Target());
    return rangeEnemy && rangeEnemy->CanReload() ? Target().OnReloadFinished : Target().OnAttackFinished;
}

}  // namespace Corvane::Enemy
