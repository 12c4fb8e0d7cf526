#pragma once

#include "enemies/bosses/boss_states.h"
#include "enemies/states/abstract_state_machine.h"

namespace Corvane::Enemy::Boss {

enum class State { Hidden = 0, Entering = 1, Idle = 2, Chasing = 3, Shooting = 4, Hitting = 5 };

// The bomber's machine. After its entrance, and after each kick or volley, its distance from the player decides what it
// does next.
class BossStateMachine : public AbstractStateMachine<State> {
public:
    void OnCreate() override;

private:
    std::optional<State> LeaveHiding();
    std::optional<State> Decide() const;

    Ref<Brakkan::BossBomberBehaviour> enemy;
    Ref<BossState> hidingState;
    Ref<EnteringState> enteringState;
    Ref<IdleState> idleState;
    Ref<ChasingState> chasingState;
    Ref<KikkingState> hittingState;
    Ref<ShootingState> shootingState;
};

}  // namespace Corvane::Enemy::Boss
