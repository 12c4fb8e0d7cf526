/*
 * Steers an enemy through its navigation agent while it patrols, follows or flees. Entering a
 * state sets the pace and the first destination, unless a patrol has nowhere to go. Updates pick a
 * new destination once the old one is reached or out of date, and feed the walk animation. The
 * shared OnEnd halts the enemy, so the next state has to set its own pace and destination.
 */
#include "enemies/states/movement_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/random.h"
#include "tween/tween.h"

namespace Corvane::Enemy {
namespace {

using Brakkan::BaseEnemyBehavior;

constexpr float kPatrolPointReach = 1.0f;
constexpr float kFleePointReach = 5.0f;
constexpr int kFleeTries = 1001;
constexpr float kMeshTolerance = 0.5f;

}  // namespace

void MovingState::OnEnd() {
    Target().StopMoving();
    AnimateWalk(0.0f);
}

void MovingState::AnimateWalk(float multiplier) const {
    const NavMeshAgent& agent = Target().GetNavMeshAgent();
    // An agent with a speed of 0 counts as standing, which avoids a division by zero. Going at 1.5
    // of a speed of 3 gives 0.5.
    const float share = agent.speed > 0.0f ? Length(agent.Velocity()) / agent.speed : 0.0f;
    Target().GetAnimator().SetFloat(BaseEnemyBehavior::ANIMATOR_SPEED_HASH, share * multiplier);
}

void PatrollingState::OnStart() {
    KillActive(idleCase);
    pointId = 0;

    const std::size_t pointCount = Target().PatrollingPoints().size();
    // The count is tested first because IsAtPoint() indexes the list.
    isStationary = pointCount == 0 || (pointCount == 1 && IsAtPoint());
    if (isStationary) return;

    Target().GetNavMeshAgent().speed = Target().Stats().patrollingSpeed;
    WalkToPoint();
}

void PatrollingState::OnUpdate() {
    if (!isStationary && IsAtPoint()) {
        const std::size_t pointCount = Target().PatrollingPoints().size();
        if (pointCount == 1) {
            isStationary = true;
            Target().StopMoving();
        } else {
            // Moving on before the rest makes later updates measure the distance to the coming
            // point, so they don't restart the delay unless that point is within reach too. With 3
            // points the index runs 0, 1, 2, 0.
            pointId = (pointId + 1) % pointCount;
            KillActive(idleCase);
            idleCase =
                Tween::DelayedCall(Target().Stats().patrollingIdleDuration, {this, &PatrollingState::WalkToPoint});
        }
    }
    AnimateWalk(Target().Stats().patrollingMutliplier);
}

void PatrollingState::OnEnd() {
    MovingState::OnEnd();
    // A pending WalkToPoint() would otherwise send the enemy off during the next state.
    KillActive(idleCase);
}

bool PatrollingState::IsAtPoint() const {
    return Distance(Position(), Target().PatrollingPoints()[pointId]) < kPatrolPointReach;
}

void PatrollingState::WalkToPoint() {
    Target().MoveToPoint(Target().PatrollingPoints()[pointId]);
}

void FollowingState::OnStart() {
    TakeOnPace();
    HeadForPlayer();
}

void FollowingState::OnUpdate() {
    // Measured from where the player was at the last repath, so small steps add up: at 0.2 a frame
    // and a tolerance of 0.5, the third frame repaths.
    if (Distance(Target().TargetPosition(), cachedTargetPos) > tolerance) HeadForPlayer();
    if (isSlowed != Target().IsWalking()) TakeOnPace();
    AnimateWalk(isSlowed ? Target().Stats().patrollingMutliplier : 1.0f);
}

void FollowingState::HeadForPlayer() {
    cachedTargetPos = Target().TargetPosition();
    Target().ApproachPoint(cachedTargetPos);
}

void FollowingState::TakeOnPace() {
    isSlowed = Target().IsWalking();
    Target().GetNavMeshAgent().speed = isSlowed ? Target().Stats().patrollingSpeed : Target().Stats().moveSpeed;
}

void FleeingState::OnStart() {
    Target().GetNavMeshAgent().speed = Target().Stats().moveSpeed;
    Flee();
}

void FleeingState::OnUpdate() {
    const bool isNearlyThere = Distance(Position(), fleePoint) < kFleePointReach;
    const bool isPlayerThere = Distance(Target().TargetPosition(), fleePoint) < Target().Stats().fleeDistance;
    if (isNearlyThere || isPlayerThere) Flee();
    AnimateWalk(1.0f);
}

void FleeingState::Flee() {
    fleePoint = RandomFleePoint();
    Target().MoveToPoint(fleePoint);
}

Vector3 FleeingState::RandomFleePoint() const {
    const Vector3 position = Position();
    const Vector3 player = Target().TargetPosition();
    for (int i = 0; i < kFleeTries; ++i) {
        Vector3 direction = Random::OnUnitSphere();
        // Flattening shortens the direction, so the roll is an upper limit: (0.6, 0.8, 0) with a
        // roll of 50 leads 30 units away.
        direction.y = 0.0f;
        const Vector3 candidate = position + direction * static_cast<float>(Random::Range(10, 100));

        const bool isOutOfReach = Distance(player, candidate) > Target().Stats().attackDistance;
        if (isOutOfReach && NavMesh::SamplePosition(candidate, kMeshTolerance)) return candidate;
    }
    // With no place found the enemy's own position is the goal, which counts as reached, so the
    // next update searches again.
    return position;
}

}  // namespace Corvane::Enemy
