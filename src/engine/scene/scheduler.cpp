/*
 * Each started coroutine becomes a task in one shared list, which is walked at three moments of a
 * frame to resume the tasks whose wait is over. Start runs the first stretch itself; later ones
 * come from Resume. Stopping only retires a task, and the end-of-frame walk takes retired ones off
 * the list, so indexes hold during a walk.
 */
#include "engine/scene/scheduler.h"

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/errors.h"
#include "engine/scene/game_time.h"

namespace {

// Frame lengths are floats, so a whole number of them can fall a hair short of a wait.
constexpr double kTolerance = 0.000001;

// A stopped task stays in the list, unresumed, until the end of the frame: it may be the one that is running.
struct Task : Referable {
    using Referable::Retire;

    bool IsRunning() const { return GetHandle().IsAlive() && owner; }

    void Step() {
        const Wait* next = nullptr;
        RunGuarded([&] { next = routine.Step(); });
        // No wait comes back when the routine has finished or has thrown.
        if (!next) return Retire();
        wait = next->kind;
        waitFrame = Time::Frame();
        // Clock goes by `wait`, so the new kind must be stored first. A wait of 0.5 seconds begun
        // at 2.0 is due from 2.499999.
        wakeTime = Clock() + next->seconds - kTolerance;
    }

    bool IsDue(Scheduler::Moment moment) const {
        if (wait == Wait::Kind::PhysicsStep) return moment == Scheduler::Moment::PhysicsStep;
        if (wait == Wait::Kind::EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
        // The frame must have changed too, so a wait of 0 seconds still lasts until the next
        // frame.
        return moment == Scheduler::Moment::Frame && Time::Frame() > waitFrame && Clock() >= wakeTime;
    }

    double Clock() const { return wait == Wait::Kind::Seconds ? Time::PreciseNow() : Time::PreciseUnscaledNow(); }

    Ref<Component> owner;
    Routine routine;
    Scheduler::Kind kind = Scheduler::Kind::Routine;
    Wait::Kind wait = Wait::Kind::Frame;
    std::int64_t waitFrame = 0;
    double wakeTime = 0.0;
};

// Held by pointer, so that a running routine can start another and grow the list without being
// moved itself.
std::vector<std::unique_ptr<Task>>& Tasks() {
    static auto* tasks = new std::vector<std::unique_ptr<Task>>;
    return *tasks;
}

}  // namespace

const Wait* Routine::Step(Frame frame) {
    promise_type& promise = frame.promise();
    while (true) {
        if (promise.inner) {
            if (const Wait* wait = Step(promise.inner)) return wait;
            std::exchange(promise.inner, {}).destroy();
        }
        if (frame.done()) return nullptr;
        frame.resume();
        if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
        // When the routine has just set an inner one, the loop steps into that at once, so nesting
        // costs no frame.
        if (!frame.done() && !promise.inner) return &promise.wait;
    }
}

void RoutineHandle::Stop() const {
    Scheduler::Stop(handle);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, Kind kind) {
    Task& task = *Tasks().emplace_back(std::make_unique<Task>());
    task.owner = owner;
    task.routine = std::move(routine);
    task.kind = kind;
    task.Step();
    return RoutineHandle(task.GetHandle());
}

void Scheduler::Stop(Handle task) {
    if (!task.IsAlive()) return;
    for (const auto& candidate : Tasks()) {
        if (candidate->GetHandle() == task) return candidate->Retire();
    }
}

void Scheduler::StopAll(const Component& owner, Kind kind) {
    for (const auto& task : Tasks()) {
        if (task->kind == kind && task->owner == &owner) task->Retire();
    }
}

void Scheduler::Resume(Moment moment) {
    auto& tasks = Tasks();
    // Tasks started during the walk lie past this count; Start has already given them their first
    // step.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks[i]->IsRunning() && tasks[i]->IsDue(moment)) tasks[i]->Step();
    }
    if (moment == Moment::EndOfFrame) std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}
