/*
 * Gives the sniper an aiming state on top of those of the skirmisher machine, with its own enum to
 * hold it.
 */
#pragma once

#include "enemies/kinds/sniper_enemy_behavior.h"
#include "enemies/states/enemy_state_machine.h"

namespace Corvane::Enemy::Sniper {

// Fleeing is 4 here but 3 in SkirmisherState, so numbers must not be carried from one to the
// other.
enum class State { Patrolling = 0, Following = 1, Attacking = 2, Aiming = 3, Fleeing = 4 };

// Follows the player with a yellow laser, holds a red one, and finishes.
class SniperAimState : public StateBehavior<Brakkan::SniperEnemyBehavior> {
public:
    // The cast throws std::bad_cast for an enemy of another type.
    explicit SniperAimState(Brakkan::BaseEnemyBehavior& enemy)
        : StateBehavior(dynamic_cast<Brakkan::SniperEnemyBehavior&>(enemy)) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void TurnRed();

    bool isYellow = true;
    TweenHandle delayedCase;
    float startAimingTime = 0.0f;
};

class SniperStateMachine : public SkirmisherStateMachine<State> {
    void AddOtherStates() override;
};

}  // namespace Corvane::Enemy::Sniper
