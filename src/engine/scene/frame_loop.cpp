/*
 * Drives one frame: the clock moves first, physics then catches up with it in fixed steps, and the
 * component phases and the system stages take turns after that. Systems hook into the per-stage
 * events kept in one shared Hooks object, and Step raises those events in between its calls to
 * Lifecycle and Scheduler. Freeing objects and changing scenes come last, once the callbacks of
 * the frame have returned.
 */
#include "engine/scene/frame_loop.h"

#include "engine/scene/errors.h"
#include "engine/scene/event.h"
#include "engine/scene/game_time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/log.h"
#include "engine/scene/real_clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace {

struct Hooks {
    // Indexed by Stage and sized from AfterScene, so that must stay the last enumerator.
    std::array<Event<>, static_cast<std::size_t>(Stage::AfterScene) + 1> stages;
    Event<bool> focusChanged;
    Event<> quitting;
    bool hasFocus = true;
};

Hooks& GetHooks() {
    static auto* hooks = new Hooks;
    return *hooks;
}

void Run(Stage stage) {
    // The guard is around the whole stage: an exception that escapes the event skips the stage's
    // remaining listeners, but later stages still run.
    RunGuarded([stage] { GetHooks().stages[static_cast<std::size_t>(stage)](); });
}

}  // namespace

void FrameLoop::AddSystem(Stage stage, Callback<> step) {
    GetHooks().stages[static_cast<std::size_t>(stage)].Add(std::move(step));
}

void FrameLoop::Step(float realSeconds) {
    AdvanceTime(realSeconds);
    Log::DeliverPending();
    Run(Stage::Input);
    Run(Stage::Pointer);
    RunPhysicsSteps();

    Lifecycle::RunStarts();
    Lifecycle::RunPhase(Phase::Frame);
    Scheduler::Resume(Scheduler::Moment::Frame);
    Run(Stage::Motion);
    Run(Stage::Agents);
    Run(Stage::Animation);

    // What was made during this frame is started before it is drawn.
    Lifecycle::RunStarts();
    Lifecycle::RunPhase(Phase::LateFrame);
    Run(Stage::Particles);
    Run(Stage::Layout);
    Run(Stage::Sound);
    Run(Stage::Drawing);

    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    Lifecycle::FinishDestruction();
    Scene::CarryOutRequestedChange();
    Run(Stage::AfterScene);
}

void FrameLoop::AdvanceTime(float realSeconds) {
    ++Time::frame;
    RealClock::Pass(realSeconds);  // in full: a long frame is clamped only for the game's own clock
    Time::unscaledDelta = Clamp(realSeconds, 0.0f, Time::kLongestFrame);
    Time::delta = Time::unscaledDelta * Time::scale;
    Time::unscaledNow += Time::unscaledDelta;
    Time::now += Time::delta;
}

void FrameLoop::RunPhysicsSteps() {
    // Leftover time carries over: with physics at 0 and the game at 0.05, steps run at 0.02 and
    // 0.04, and 0.01 waits for a later frame.
    while (Time::physicsNow + Time::kPhysicsStep <= Time::now) {
        Time::physicsNow += Time::kPhysicsStep;
        Time::isInPhysicsStep = true;
        Lifecycle::RunPhase(Phase::PhysicsStep);
        Run(Stage::Simulation);
        Scheduler::Resume(Scheduler::Moment::PhysicsStep);
        Time::isInPhysicsStep = false;
    }
}

void FrameLoop::SetFocus(bool hasFocus) {
    // Focus starts as true, so only a real change is announced.
    if (std::exchange(GetHooks().hasFocus, hasFocus) == hasFocus) return;
    Lifecycle::ForEachCreated([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
    GetHooks().focusChanged(hasFocus);
}

void FrameLoop::AnnounceQuit() {
    Lifecycle::ForEachCreated([](Component& component) { component.OnQuit(); });
    GetHooks().quitting();
}

void FrameLoop::AddFocusListener(Callback<bool> listener) {
    GetHooks().focusChanged.Add(std::move(listener));
}
void FrameLoop::AddQuitListener(Callback<> listener) {
    GetHooks().quitting.Add(std::move(listener));
}
