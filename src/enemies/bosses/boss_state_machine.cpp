#include "enemies/bosses/boss_state_machine.h"

#include "engine/scene/game_time.h"
#include "player/abilities/ability_flags.h"
#include "player/character_behaviour.h"

namespace Corvane::Enemy::Boss {
namespace {

using Brakkan::BossBomberBehaviour;
using BossState = StateBehavior<BossBomberBehaviour>;

constexpr float kEntranceDistance = 8.0f;

class EnteringState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override {
        Target().OnEntered.Add({this, [this] { InvokeOnFinished(); }});
    }
    void OnEnd() override { Target().OnEntered.RemoveAll(this); }
};

class IdleState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override { Target().Idle(); }
};

class ChasingState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override { Target().ChasePlayer(); }
};

// Starts an attack and waits out the cooldown, and for as long as the player lies dead.
template <void (BossBomberBehaviour::*perform)()>
class StrikingState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override {
        (Target().*perform)();
        endTime = Time::Now() + Target().HitCooldown();
    }

    void OnUpdate() override {
        if (Time::Now() > endTime && !Brakkan::CharacterBehaviour::IsDead()) InvokeOnFinished();
    }

private:
    float endTime = 0.0f;
};

using KikkingState = StrikingState<&BossBomberBehaviour::PerformKick>;
using ShootingState = StrikingState<&BossBomberBehaviour::PerformHit>;

}  // namespace

void BossStateMachine::OnCreate() {
    enemy = GetComponent<BossBomberBehaviour>();
    const Transitions whenFinished{{[this] { return Decide(); }, StateTransitionType::OnFinish}};
    const Transitions everyFrame{{[this] { return Decide(); }}};

    AddState<BossState>(State::Hidden, {{[this] { return LeaveHiding(); }}}, *enemy);
    AddState<EnteringState>(State::Entering, whenFinished, *enemy);
    AddState<IdleState>(State::Idle, everyFrame, *enemy);
    AddState<ChasingState>(State::Chasing, everyFrame, *enemy);
    AddState<KikkingState>(State::Hitting, whenFinished, *enemy);
    AddState<ShootingState>(State::Shooting, whenFinished, *enemy);

    // The end of an ability starts the machine again, so the start moves along with the entrance.
    enemy->OnEntered.Add({this, [this] { startState = State::Idle; }});
}

std::optional<State> BossStateMachine::LeaveHiding() {
    if (enemy->DistanceToPlayer() >= kEntranceDistance) return std::nullopt;
    enemy->Enter();
    startState = State::Entering;
    return State::Entering;
}

std::optional<State> BossStateMachine::Decide() const {
    const float distance = enemy->DistanceToPlayer();
    if (distance > enemy->VisionRange()) return State::Idle;
    if (AbilityFlags::IsInvisible) return std::nullopt;
    if (distance < enemy->KickDistance()) return State::Hitting;
    if (distance > enemy->AttackDistanceMin() && distance <= enemy->AttackDistanceMax()) return State::Shooting;
    return State::Chasing;
}

}  // namespace Corvane::Enemy::Boss
