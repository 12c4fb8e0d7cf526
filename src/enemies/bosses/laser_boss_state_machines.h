#pragma once

#include "enemies/states/abstract_state_machine.h"

namespace Corvane::Enemy {

enum class LaserBossStates { ChangingPosition = 0, Aiming = 1, Shooting = 2 };

// A laser boss's round: it walks to its next point, takes aim and fires.
class LaserBossStateMachine : public AbstractStateMachine<LaserBossStates> {
public:
    void OnCreate() override;

private:
    // Whether it may leave a state that is done.
    virtual bool MayGoOn() const { return true; }
    Transitions Then(LaserBossStates next);
};

namespace BossSniper {

using BossSniperStates = LaserBossStates;

// It holds whatever it is doing while the player is invisible.
class BossSniperStateMachine : public LaserBossStateMachine {
    bool MayGoOn() const override;
};

}  // namespace BossSniper

namespace BossShotguner {

using BossShotgunerStates = LaserBossStates;

class BossShotgunerStateMachine : public LaserBossStateMachine {};

}  // namespace BossShotguner

}  // namespace Corvane::Enemy
