/*
 * Runs three steps of a laser boss's fight: walking to a patrolling point, aiming, and firing.
 * Each state starts its work in OnStart, and calls InvokeOnFinished once that work is done. OnEnd
 * then clears up what the state may have left running, be it movement, a pending tween, the laser
 * or an event handler.
 */
#include "enemies/bosses/laser_boss_states.h"

#include "enemies/states/attack_states.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"
#include "tween/tween.h"

namespace Corvane::Enemy {
namespace {

using Brakkan::LaserBossBehavior;

constexpr float kArrivalDistance = 1.0f;
constexpr float kAimSharpness = 5.0f;
constexpr float kRaiseDuration = 0.25f;  // seconds until the gun is level

}  // namespace

void LaserBossChangingPositionState::OnStart() {
    const std::vector<Vector3>& points = Target().PatrollingPoints();
    // Wraps round at the end: with 3 points the goals are 1, 2, 0, 1 and so on. With one point or
    // none the index stays 0, so the empty case has to be caught before indexing.
    positionId = positionId + 1 < points.size() ? positionId + 1 : 0;
    goal = points.empty() ? Position() : points[positionId];
    Target().MoveToPoint(goal);
}

void LaserBossChangingPositionState::OnUpdate() {
    ShowSpeed(Length(Target().GetNavMeshAgent().Velocity()));
    // Without points the goal is where the boss already stands, so the state can finish on its
    // first update. While the player is dead it does not finish at all.
    const bool hasArrived = Target().PatrollingPoints().empty() || Distance(Position(), goal) <= kArrivalDistance;
    if (hasArrived && !Brakkan::CharacterBehaviour::IsDead()) InvokeOnFinished();
}

void LaserBossChangingPositionState::OnEnd() {
    Target().StopMoving();
    ShowSpeed(0.0f);
}

void LaserBossChangingPositionState::ShowSpeed(float speed) const {
    // The animator gets a share of the full speed: 2 out of a moveSpeed of 4 shows as 0.5.
    Target().GetAnimator().SetFloat(LaserBossBehavior::ANIMATOR_SPEED_HASH, speed / Target().Stats().moveSpeed);
}

void LaserBossAimState::OnStart() {
    isAimingFinished = false;
    isYellow = true;
    Target().MakeLaserYellow();
    // One handle serves both delays, as TurnRed stores the next one over it. OnEnd can therefore
    // stop whichever is pending.
    delayedCase = Tween::DelayedCall(Target().YellowLaserAinimgDuration(), {this, &LaserBossAimState::TurnRed});
    startAimingTime = Time::Now();
    Target().GetAnimator().SetBool(AimAndAttackState::ANIMATOR_AIM_HASH, true);
}

void LaserBossAimState::TurnRed() {
    isYellow = false;
    Target().MakeLaserRed();
    // The tween only sets a flag; the state itself is finished from OnUpdate.
    delayedCase = Tween::DelayedCall(Target().RedLaserAimingDuration(), {this, [this] { isAimingFinished = true; }});
}

void LaserBossAimState::OnUpdate() {
    LaserBossBehavior& boss = Target();
    if (isYellow || boss.CanAimDuringRedLaserStage()) boss.TurnTowardsTarget(kAimSharpness);
    // Time runs from OnStart, not from the change of colour, so the beam is laid on every update
    // after the first 0.25 s, yellow or red.
    if (Time::Now() - startAimingTime >= kRaiseDuration) boss.AimLaser();
    if (isAimingFinished) InvokeOnFinished();
}

void LaserBossAimState::OnEnd() {
    // Without this, a state that is cut short would still have its laser turned red later.
    KillActive(delayedCase);
    Target().DisableLaser();
    Target().GetAnimator().SetBool(AimAndAttackState::ANIMATOR_AIM_HASH, false);
}

void LaserBossAttackState::OnStart() {
    Target().Attack();
    Target().OnAttackFinished.Add({this, [this] { InvokeOnFinished(); }});
}

void LaserBossAttackState::OnEnd() {
    // The state can be entered again, and a handler left behind would then finish it twice for one
    // attack.
    Target().OnAttackFinished.RemoveAll(this);
}

}  // namespace Corvane::Enemy
