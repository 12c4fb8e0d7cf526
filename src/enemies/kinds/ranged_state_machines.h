#pragma once

#include "enemies/states/enemy_state_machine.h"

namespace Corvane::Enemy {

enum class SkirmisherState { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };

namespace Range {

using State = SkirmisherState;

// Never fires without a clear line.
class RangeStateMachine : public SkirmisherStateMachine<State> {
    bool AttacksAtOnce() const override { return HasClearShot(); }
};

}  // namespace Range

namespace Rifle {

using State = SkirmisherState;
using RifleStateMachine = SkirmisherStateMachine<State>;

}  // namespace Rifle

namespace Cowboy {

using State = SkirmisherState;
using CowboyStateMachine = SkirmisherStateMachine<State>;

}  // namespace Cowboy

namespace Grenader {

using State = SkirmisherState;

// Throws without taking aim, and needs no clear line.
class GrenaderStateMachine : public SkirmisherStateMachine<State, AttackingState> {
    bool AttacksWhileFollowing() const override { return enemy->IsTargetInAttackRange() && IsPlayerAlive(); }
};

}  // namespace Grenader

namespace Shotgunner {

enum class State { Patrolling = 0, Following = 1, Attacking = 2 };

// Never fires without a clear line, and never flees.
class ShotgunnerStateMachine : public SkirmisherStateMachine<State> {
    bool AttacksAtOnce() const override { return HasClearShot(); }
};

}  // namespace Shotgunner

}  // namespace Corvane::Enemy
