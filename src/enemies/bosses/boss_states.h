#pragma once

#include "enemies/bosses/boss_bomber_behaviour.h"
#include "enemies/states/state_behavior.h"

namespace Corvane::Enemy::Boss {

// A state of the bomber. As it is, it does nothing: so the bomber waits while it hides.
class BossState : public StateBehavior<Brakkan::BossBomberBehaviour> {
public:
    explicit BossState(Brakkan::BossBomberBehaviour& bomber) : StateBehavior(bomber), boss(bomber) {}

protected:
    // Whether an attack whose cooldown runs out at `endTime` may give way. It never does while the player lies dead.
    static bool HasEnded(float endTime);

    Ref<Brakkan::BossBomberBehaviour> boss;
};

// Lasts until it has dropped into the arena.
class EnteringState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnEnd() override;
};

class IdleState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
};

class ChasingState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
};

// A kick, and its cooldown.
class KikkingState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;

private:
    float kickEndTime = 0.0f;  // seconds of game time
};

// A volley of bombs, and its cooldown.
class ShootingState : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;

private:
    float shootingEndTime = 0.0f;  // seconds of game time
};

}  // namespace Corvane::Enemy::Boss
