#pragma once

#include "enemies/states/movement_states.h"

namespace Corvane::Enemy {

// A state that makes one attack. It never finishes by itself: transitions read IsFinished.
class AttackState : public EnemyState {
public:
    using EnemyState::EnemyState;

    bool IsFinished() const { return isFinished; }

    void OnStart() override;
    void OnEnd() override;

protected:
    // The enemy's event that ends the attack.
    virtual Event<>& EndOfAttack() const { return Target().OnAttackFinished; }

private:
    void Finish() { isFinished = true; }

    bool isFinished = false;
};

// Attacks at once, and faces the player throughout.
class AttackingState : public AttackState {
public:
    using AttackState::AttackState;

    void OnStart() override;
    void OnUpdate() override;
};

// Takes aim for the enemy's aim duration, and then attacks. An enemy that reloads is done when it has reloaded.
class AimAndAttackState : public AttackState {
public:
    static constexpr AnimationId ANIMATOR_AIM_HASH = "Aim";

    using AttackState::AttackState;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    Event<>& EndOfAttack() const override;

    float nextAttackTime = 0.0f;
    bool hasAttacked = false;
};

}  // namespace Corvane::Enemy
