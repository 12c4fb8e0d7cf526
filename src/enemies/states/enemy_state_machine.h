#pragma once

#include "enemies/states/abstract_state_machine.h"
#include "enemies/states/attack_states.h"
#include "player/abilities/ability_flags.h"
#include "player/character_behaviour.h"

namespace Corvane::Enemy {

// The machine of a regular enemy, which patrols until it notices the player.
template <class State>
class EnemyStateMachine : public AbstractStateMachine<State> {
public:
    void OnCreate() final {
        enemy = this->template GetComponent<Brakkan::BaseEnemyBehavior>();
        Add<PatrollingState>(State::Patrolling, [this] { return IsAwake() ? Next(OnWakingUp()) : Next(); });
        AddOtherStates();
    }

protected:
    using Next = std::optional<State>;
    using Rule = typename StateTransition<State>::EvaluateDelegate;

    // The state that follows the patrol.
    virtual State OnWakingUp() = 0;
    virtual void AddOtherStates() = 0;

    // A state of the enemy with one transition, or with none.
    template <class Behavior>
    Behavior& Add(State key, Rule rule = {}, StateTransitionType type = StateTransitionType::Independent) {
        typename AbstractStateMachine<State>::Transitions transitions;
        if (rule) transitions.push_back({std::move(rule), type});
        return this->template AddState<Behavior>(key, std::move(transitions), *enemy);
    }

    bool HasClearShot() const { return enemy->IsTargetInAttackRange() && enemy->IsTargetInSight(); }
    static bool IsPlayerAlive() { return !Brakkan::CharacterBehaviour::IsDead(); }

    Ref<Brakkan::BaseEnemyBehavior> enemy;

private:
    bool IsAwake() const {
        return !AbilityFlags::IsInvisible && (enemy->IsTargetInVisionRange() || enemy->HasTakenDamage());
    }
};

// The machine of an enemy that fights from a distance: it follows the player into range and attacks again and again.
// If its states include Fleeing it runs from a player who comes close, and if they include Aiming an attack opens with
// that.
template <class State, class Attack = AimAndAttackState>
class SkirmisherStateMachine : public EnemyStateMachine<State> {
protected:
    using Next = std::optional<State>;

    // Whether it attacks when it has just woken up or attacked, and whether it does while it follows.
    virtual bool AttacksAtOnce() const { return this->enemy->IsTargetInAttackRange(); }
    virtual bool AttacksWhileFollowing() const { return this->HasClearShot(); }

    State OnWakingUp() override { return Reconsider(); }

    void AddOtherStates() override {
        this->template Add<FollowingState>(State::Following, [this] { return AfterFollowing(); });
        attack = this->template Add<Attack>(State::Attacking, [this] { return AfterAttacking(); });
        if constexpr (kFlees) this->template Add<FleeingState>(State::Fleeing, [this] { return AfterFleeing(); });
    }

private:
    static constexpr bool kFlees = requires { State::Fleeing; };
    static constexpr bool kAims = requires { State::Aiming; };

    static constexpr State Opening() {
        if constexpr (kAims) return State::Aiming;
        return State::Attacking;
    }

    Next Flight() const {
        if constexpr (kFlees) {
            if (this->enemy->IsTargetInFleeRange()) return State::Fleeing;
        }
        return std::nullopt;
    }

    State Reconsider() const {
        if (const Next flight = Flight()) return *flight;
        return AttacksAtOnce() ? Opening() : State::Following;
    }

    Next AfterFollowing() const {
        if (const Next flight = Flight()) return flight;
        return AttacksWhileFollowing() ? Next(Opening()) : Next();
    }

    Next AfterAttacking() const { return attack->IsFinished() && this->IsPlayerAlive() ? Next(Reconsider()) : Next(); }
    Next AfterFleeing() const { return this->enemy->IsTargetInAttackRange() ? Next() : Next(State::Following); }

    Ref<Attack> attack;
};

}  // namespace Corvane::Enemy
