#pragma once

#include "enemies/states/enemy_state_machine.h"

namespace Corvane::Enemy::Demo {

enum class State { Patrolling = 0, Following = 1, Attacking = 2 };

// Lights the fuse on waking. Once it attacks there is no way back.
class DemoStateMachine : public EnemyStateMachine<State> {
    State OnWakingUp() override;
    void AddOtherStates() override;
};

}  // namespace Corvane::Enemy::Demo

namespace Corvane::Enemy::Melee {

enum class State { Patrolling = 0, Attacking = 1 };

// Keeps at the player's heels, and swings whenever it is near enough.
class MeleeFollowAttackState : public FollowingState {
public:
    static constexpr float kRepathDistance = 0.1f;

    explicit MeleeFollowAttackState(Brakkan::BaseEnemyBehavior& enemy) : FollowingState(enemy, kRepathDistance) {}

    void OnUpdate() override;

private:
    void OnAttackFinished();

    bool isAttacking = false;
};

// Once awake, it never gives up.
class MeleeStateMachine : public EnemyStateMachine<State> {
    State OnWakingUp() override { return State::Attacking; }
    void AddOtherStates() override { Add<MeleeFollowAttackState>(State::Attacking); }
};

}  // namespace Corvane::Enemy::Melee
