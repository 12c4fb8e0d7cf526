/*
 * Holds the behaviour of two enemies that fight at close range. One lights its fuse on waking,
 * then follows until it can attack; the other swings while it keeps following.
 */
#include "enemies/kinds/close_state_machines.h"

#include "enemies/kinds/demo_enemy_behavior.h"

namespace Corvane::Enemy::Demo {

State DemoStateMachine::OnWakingUp() {
    GetComponent<Brakkan::DemoEnemyBehavior>()->LightUpFuse();
    return enemy->IsTargetInAttackRange() ? State::Attacking : State::Following;
}

void DemoStateMachine::AddOtherStates() {
    // It attacks only with a clear shot at a living player.
    Add<FollowingState>(State::Following,
                        [this] { return HasClearShot() && IsPlayerAlive() ? Next(State::Attacking) : Next(); });
    Add<AttackingState>(State::Attacking);
}

}  // namespace Corvane::Enemy::Demo

namespace Corvane::Enemy::Melee {

void MeleeFollowAttackState::OnUpdate() {
    FollowingState::OnUpdate();
    // Following goes on during a swing. The flag keeps a second attack, and a second handler, from
    // being added before the first is over.
    if (isAttacking || !Target().IsTargetInAttackRange() || Brakkan::CharacterBehaviour::IsDead()) return;

    isAttacking = true;
    Target().Attack();
    Target().OnAttackFinished.Add(this, &MeleeFollowAttackState::OnAttackFinished);
}

void MeleeFollowAttackState::OnAttackFinished() {
    Target().OnAttackFinished.RemoveAll(this);
    isAttacking = false;
}

}  // namespace Corvane::Enemy::Melee
