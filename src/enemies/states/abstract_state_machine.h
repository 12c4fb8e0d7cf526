#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "enemies/states/state_behavior.h"
#include "engine/scene/object.h"

namespace Corvane {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    // The value of the machine's own enumeration.
    virtual int GetCurentState() const = 0;
};

enum class StateTransitionType {
    Independent = 0,  // tried every frame
    OnFinish = 1,     // tried when the state says that it is done
};

// A way out of a state. It lives and dies with its machine, so it may capture that.
template <class T>
struct StateTransition {
    using EvaluateDelegate = std::function<std::optional<T>()>;

    EvaluateDelegate Evaluate;  // the state to go to, or nothing to stay
    StateTransitionType transitionType = StateTransitionType::Independent;
};

// A finite-state machine over the enumeration T. Each frame the current state is updated, and then the first of its
// transitions that holds is taken. One that names the current state starts it again.
template <class T>
class AbstractStateMachine : public Component, public IStateMachine {
public:
    using Transitions = std::vector<StateTransition<T>>;

    T startState{};

    // A machine that is playing starts over.
    void StartMachine() override {
        StopMachine();
        isPlaying = true;
        StartState(startState);
    }

    void StopMachine() override {
        if (!isPlaying) return;
        isPlaying = false;
        EndState();
    }

    int GetCurentState() const override { return static_cast<int>(currentState); }
    T CurrentState() const { return currentState; }
    bool IsPlaying() const { return isPlaying; }

    void OnFrame() override {
        if (!isPlaying) return;
        states.at(currentState).state->OnUpdate();
        TryTransitions(StateTransitionType::Independent);
    }

protected:
    // AddState<FollowingState>(State::Following, {{[this] { return AfterFollowing(); }}}, enemy)
    template <class Behavior, class... Args>
    Behavior& AddState(T key, Transitions transitions, Args&&... args) {
        auto state = std::make_unique<Behavior>(std::forward<Args>(args)...);
        Behavior& added = *state;
        states[key] = {std::move(state), std::move(transitions)};
        return added;
    }

private:
    struct StateCase {
        std::unique_ptr<IStateBehavior> state;
        Transitions transitions;
    };

    void StartState(T key) {
        currentState = key;
        IStateBehavior& state = *states.at(key).state;
        state.SubscribeOnFinish({this, &AbstractStateMachine::OnStateFinished});
        state.OnStart();
    }

    void EndState() {
        IStateBehavior& state = *states.at(currentState).state;
        state.UnsubscribeFromFinish({this, &AbstractStateMachine::OnStateFinished});
        state.OnEnd();
    }

    void OnStateFinished() { TryTransitions(StateTransitionType::OnFinish); }

    void TryTransitions(StateTransitionType type) {
        // The state's update may have stopped the machine.
        if (!isPlaying) return;
        for (const StateTransition<T>& transition : states.at(currentState).transitions) {
            if (transition.transitionType != type) continue;
            if (const std::optional<T> next = transition.Evaluate()) {
                EndState();
                StartState(*next);
                return;
            }
        }
    }

    std::map<T, StateCase> states;
    T currentState{};
    bool isPlaying = false;
};

}  // namespace Corvane
