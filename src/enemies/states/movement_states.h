#pragma once

#include "enemies/base_enemy_behavior.h"
#include "enemies/states/state_behavior.h"

namespace Corvane::Enemy {

using EnemyState = StateBehavior<Brakkan::BaseEnemyBehavior>;

// A state in which the enemy walks. It stands still when the state ends.
class MovingState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void OnEnd() override;

protected:
    // Paces the run clip by the share of its speed at which the enemy is going.
    void AnimateWalk(float multiplier) const;
};

// Goes round the enemy's patrol points, with a rest at each.
class PatrollingState : public MovingState {
public:
    using MovingState::MovingState;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    bool IsAtPoint() const;
    void WalkToPoint();

    bool isStationary = false;
    std::size_t pointId = 0;
    TweenHandle idleCase;
};

// Goes after the player, as far as the distance that the enemy likes to keep.
class FollowingState : public MovingState {
public:
    // The way is worked out anew whenever the player has moved by more than `repathDistance`.
    explicit FollowingState(Brakkan::BaseEnemyBehavior& enemy, float repathDistance = 0.5f)
        : MovingState(enemy), tolerance(repathDistance) {}

    void OnStart() override;
    void OnUpdate() override;

private:
    void HeadForPlayer();
    void TakeOnPace();

    float tolerance;
    Vector3 cachedTargetPos = kZero;
    bool isSlowed = false;
};

// Runs to random places out of the player's reach.
class FleeingState : public MovingState {
public:
    using MovingState::MovingState;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Flee();
    Vector3 RandomFleePoint() const;

    Vector3 fleePoint = kZero;
};

}  // namespace Corvane::Enemy
