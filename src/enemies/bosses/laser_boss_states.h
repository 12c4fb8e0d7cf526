#pragma once

#include "enemies/bosses/laser_boss_behavior.h"
#include "enemies/states/state_behavior.h"
#include "tween/tween_handle.h"

namespace Corvane::Enemy {

using LaserBossState = StateBehavior<Brakkan::LaserBossBehavior>;

// Walks to the next of its points. Without any, it fights from where it stands.
class LaserBossChangingPositionState : public LaserBossState {
public:
    using LaserBossState::LaserBossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void ShowSpeed(float speed) const;

    std::size_t positionId = 0;  // the first move goes to point 1
    Vector3 goal = kZero;
};

// Follows the player with a yellow laser, and then holds a red one.
class LaserBossAimState : public LaserBossState {
public:
    using LaserBossState::LaserBossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void TurnRed();

    bool isAimingFinished = false;
    bool isYellow = true;
    TweenHandle delayedCase;  // to the next colour, and then to the end
    float startAimingTime = 0.0f;
};

// Fires once, and is done when the clip is.
class LaserBossAttackState : public LaserBossState {
public:
    using LaserBossState::LaserBossState;

    void OnStart() override;
    void OnEnd() override;
};

namespace BossSniper {

class BossSniperChangingPositionState final : public LaserBossChangingPositionState {
public:
    using LaserBossChangingPositionState::LaserBossChangingPositionState;
};

class BossSniperAimState final : public LaserBossAimState {
public:
    using LaserBossAimState::LaserBossAimState;
};

}  // namespace BossSniper

namespace BossShotguner {

class BossShotgunerChangingPositionState final : public LaserBossChangingPositionState {
public:
    using LaserBossChangingPositionState::LaserBossChangingPositionState;
};

class BossShotgunerAimState final : public LaserBossAimState {
public:
    using LaserBossAimState::LaserBossAimState;
};

}  // namespace BossShotguner

}  // namespace Corvane::Enemy
