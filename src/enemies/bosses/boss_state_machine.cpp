/*
 * Chooses what the bomber does, from its distance to the player. Hiding gives way to the entrance
 * once the player is near, and from then on Decide picks each next state. Entrance, kick and
 * volley must finish first, while idling and chasing can be left at any time. The start state
 * moves along, so a restart doesn't repeat the entrance.
 */
#include "enemies/bosses/boss_state_machine.h"

#include "player/abilities/ability_flags.h"

namespace Corvane::Enemy::Boss {
namespace {

constexpr float kEntranceDistance = 8.0f;

}  // namespace

void BossStateMachine::OnCreate() {
    enemy = GetComponent<Brakkan::BossBomberBehaviour>();
    const Transitions whenFinished{{[this] { return Decide(); }, StateTransitionType::OnFinish}};
    const Transitions everyFrame{{[this] { return Decide(); }}};

    hidingState = AddState<BossState>(State::Hidden, {{[this] { return LeaveHiding(); }}}, *enemy);
    enteringState = AddState<EnteringState>(State::Entering, whenFinished, *enemy);
    idleState = AddState<IdleState>(State::Idle, everyFrame, *enemy);
    chasingState = AddState<ChasingState>(State::Chasing, everyFrame, *enemy);
    hittingState = AddState<KikkingState>(State::Hitting, whenFinished, *enemy);
    shootingState = AddState<ShootingState>(State::Shooting, whenFinished, *enemy);

    // The end of an ability starts the machine again, so the start moves along with the entrance.
    enemy->OnEntered.Add({this, [this] { startState = State::Idle; }});
}

std::optional<State> BossStateMachine::LeaveHiding() {
    if (enemy->DistanceToPlayer() >= kEntranceDistance) return std::nullopt;
    enemy->Enter();
    startState = State::Entering;
    return State::Entering;
}

// The order of the tests matters. With a kick distance of 3, a band from 5 to 12 and a vision of
// 20, it kicks at 2, chases at 4 or 5, throws at 12, chases at 15 and idles at 21. An invisible
// player within sight gives no answer, so the present state goes on.
std::optional<State> BossStateMachine::Decide() const {
    const float distance = enemy->DistanceToPlayer();
    if (distance > enemy->VisionRange()) return State::Idle;
    if (AbilityFlags::IsInvisible) return std::nullopt;
    if (distance < enemy->KickDistance()) return State::Hitting;
    if (distance > enemy->AttackDistanceMin() && distance <= enemy->AttackDistanceMax()) return State::Shooting;
    return State::Chasing;
}

}  // namespace Corvane::Enemy::Boss
