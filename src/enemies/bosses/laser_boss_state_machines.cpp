#include "enemies/bosses/laser_boss_state_machines.h"

#include "enemies/bosses/laser_boss_behavior.h"
#include "enemies/states/attack_states.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_time.h"
#include "player/abilities/ability_flags.h"
#include "player/character_behaviour.h"

namespace Corvane::Enemy {
namespace {

using Brakkan::LaserBossBehavior;
using LaserBossState = StateBehavior<LaserBossBehavior>;

constexpr float kArrivalDistance = 1.0f;
constexpr float kAimSharpness = 5.0f;
constexpr float kRaiseDuration = 0.25f;  // seconds until the gun is level

// Walks to the next of its points. Without any, it fights from where it stands.
class ChangingPositionState : public LaserBossState {
public:
    using LaserBossState::LaserBossState;

    void OnStart() override {
        const std::vector<Vector3>& points = Target().PatrollingPoints();
        positionId = positionId + 1 < points.size() ? positionId + 1 : 0;
        goal = points.empty() ? Position() : points[positionId];
        Target().MoveToPoint(goal);
    }

    void OnUpdate() override {
        ShowSpeed(Length(Target().GetNavMeshAgent().Velocity()));
        const bool hasArrived = Target().PatrollingPoints().empty() || Distance(Position(), goal) <= kArrivalDistance;
        if (hasArrived && !Brakkan::CharacterBehaviour::IsDead()) InvokeOnFinished();
    }

    void OnEnd() override {
        Target().StopMoving();
        ShowSpeed(0.0f);
    }

private:
    void ShowSpeed(float speed) const {
        Target().GetAnimator().SetFloat(LaserBossBehavior::ANIMATOR_SPEED_HASH, speed / Target().Stats().moveSpeed);
    }

    std::size_t positionId = 0;
    Vector3 goal = kZero;
};

// Follows the player with a yellow laser, and then holds a red one.
class AimState : public LaserBossState {
public:
    using LaserBossState::LaserBossState;

    void OnStart() override {
        startAimingTime = Time::Now();
        Target().MakeLaserYellow();
        Target().GetAnimator().SetBool(AimAndAttackState::ANIMATOR_AIM_HASH, true);
    }

    void OnUpdate() override {
        LaserBossBehavior& boss = Target();
        const float elapsed = Time::Now() - startAimingTime;
        const bool isYellow = elapsed < boss.YellowLaserAinimgDuration();

        if (!isYellow && !boss.IsLaserRed()) boss.MakeLaserRed();
        if (isYellow || boss.CanAimDuringRedLaserStage()) boss.TurnTowardsTarget(kAimSharpness);
        if (elapsed >= kRaiseDuration) boss.AimLaser();
        if (elapsed >= boss.YellowLaserAinimgDuration() + boss.RedLaserAimingDuration()) InvokeOnFinished();
    }

    void OnEnd() override {
        Target().DisableLaser();
        Target().GetAnimator().SetBool(AimAndAttackState::ANIMATOR_AIM_HASH, false);
    }

private:
    float startAimingTime = 0.0f;
};

class ShootingState : public LaserBossState {
public:
    using LaserBossState::LaserBossState;

    void OnStart() override {
        Target().Attack();
        Target().OnAttackFinished.Add({this, [this] { InvokeOnFinished(); }});
    }

    void OnEnd() override { Target().OnAttackFinished.RemoveAll(this); }
};

}  // namespace

void LaserBossStateMachine::OnCreate() {
    using enum LaserBossStates;
    LaserBossBehavior& enemy = *GetComponent<LaserBossBehavior>();
    AddState<ChangingPositionState>(ChangingPosition, Then(Aiming), enemy);
    AddState<AimState>(Aiming, Then(Shooting), enemy);
    AddState<ShootingState>(Shooting, Then(ChangingPosition), enemy);
}

LaserBossStateMachine::Transitions LaserBossStateMachine::Then(LaserBossStates next) {
    return {{[this, next] { return MayGoOn() ? std::optional(next) : std::nullopt; }, StateTransitionType::OnFinish}};
}

bool BossSniper::BossSniperStateMachine::MayGoOn() const {
    return !AbilityFlags::IsInvisible;
}

}  // namespace Corvane::Enemy
