/*
 * Checks the order in which a state machine starts, updates and ends its states. Each state writes
 * its calls to one shared list, and the tests compare that list with the expected sequence. Frames
 * drive the updates and ordinary transitions, while Finish drives the OnFinish ones.
 */
#include <gmock/gmock.h>

#include "enemies/states/abstract_state_machine.h"
#include "support/frames.h"

using namespace Corvane;
using testing::ElementsAre;

namespace {

enum class Letter { A, B, C };

std::vector<std::string> calls;

class NotingState : public StateBehavior<Object> {
public:
    NotingState(Object& owner, std::string stateName) : StateBehavior(owner), name(std::move(stateName)) {}

    void OnStart() override { calls.push_back("start " + name); }
    void OnUpdate() override { calls.push_back("update " + name); }
    void OnEnd() override { calls.push_back("end " + name); }
    void Finish() { InvokeOnFinished(); }

private:
    std::string name;
};

// A has two open ways out. B goes on to C when it finishes, and C has no way out but to start again.
class LetterMachine : public AbstractStateMachine<Letter> {
public:
    void OnCreate() override {
        // A transition is a function that returns the next state, or nothing while it is closed.
        // This one is open at all times.
        const auto to = [](Letter next) { return [next] { return next; }; };
        // Reads the flag at each check, so a test can open the way while the machine runs.
        const auto again = [this] { return repeats ? std::optional(Letter::C) : std::nullopt; };
        AddState<NotingState>(Letter::A, {{to(Letter::B)}, {to(Letter::C)}}, GetObject(), "A");
        b = AddState<NotingState>(Letter::B, {{to(Letter::C), StateTransitionType::OnFinish}}, GetObject(), "B");
        c = AddState<NotingState>(Letter::C, {{again}}, GetObject(), "C");
    }

    Ref<NotingState> b;
    Ref<NotingState> c;
    bool repeats = false;
};

}  // namespace

TEST(StateMachine, TakesTheFirstTransitionOfTheRightTypeAfterTheUpdate) {
    auto& machine = Object::Create("Machine").AddComponent<LetterMachine>();
    RunFrames();
    machine.StartMachine();
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("start A", "update A", "end A", "start B", "update B"));

    calls.clear();
    machine.b->Finish();
    machine.repeats = true;
    // B is no longer current, so its finish is ignored. C is current, but its only transition is
    // not of the OnFinish type, so finishing it changes nothing either, although the way is open.
    machine.b->Finish();
    machine.c->Finish();
    EXPECT_THAT(calls, ElementsAre("end B", "start C"));

    calls.clear();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("update C", "end C", "start C"));
}

TEST(StateMachine, EndsEachStateOnceHoweverItIsStartedAndStopped) {
    auto& machine = Object::Create("Machine").AddComponent<LetterMachine>();
    machine.startState = Letter::B;
    machine.StopMachine();
    machine.StartMachine();
    // Starting a running machine ends the current state and starts it afresh, which gives the
    // middle "end B", "start B".
    machine.StartMachine();
    machine.StopMachine();
    machine.b->Finish();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("start B", "end B", "start B", "end B"));
    // A stopped machine still reports the state it was in.
    EXPECT_EQ(machine.CurrentState(), Letter::B);
}
