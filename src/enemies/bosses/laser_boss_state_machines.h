#pragma once

#include "enemies/bosses/laser_boss_states.h"
#include "enemies/states/abstract_state_machine.h"

namespace Corvane::Enemy {

enum class LaserBossStates { ChangingPosition = 0, Aiming = 1, Shooting = 2 };

// A laser boss's round: it walks to its next point, takes aim and fires.
class LaserBossStateMachine : public AbstractStateMachine<LaserBossStates> {
protected:
    // Fills the machine with the boss's own kinds of moving and aiming.
    template <class ChangingPositionState, class AimState>
    void AddStates();

    Ref<Brakkan::LaserBossBehavior> enemy;
    Ref<LaserBossChangingPositionState> changePosState;
    Ref<LaserBossAimState> aimState;
    Ref<LaserBossAttackState> attackState;
    int shootCount = 0;  // volleys fired from where it stands; never raised, so it moves after every volley

private:
    // Whether it may leave a state that is done.
    virtual bool MayGoOn() const { return true; }
    Transitions Then(LaserBossStates next);
};

namespace BossSniper {

using BossSniperStates = LaserBossStates;

// It holds whatever it is doing while the player is invisible.
class BossSniperStateMachine : public LaserBossStateMachine {
public:
    void OnCreate() override;

private:
    bool MayGoOn() const override;
};

}  // namespace BossSniper

namespace BossShotguner {

using BossShotgunerStates = LaserBossStates;

class BossShotgunerStateMachine : public LaserBossStateMachine {
public:
    void OnCreate() override;
};

}  // namespace BossShotguner

}  // namespace Corvane::Enemy
