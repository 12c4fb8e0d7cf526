/*
 * Forwards component calls to the object, Lifecycle and Scheduler. Routines and delayed calls
 * share the scheduler under separate kinds, so stopping one leaves the other running.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace {

// Takes the callback by value, so the coroutine keeps its own copy through the wait.
Routine CallLater(float seconds, Callback<> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

const std::string& Component::ObjectName() const {
    return ownerObject->Name();
}

void Component::SetActive(bool active) const {
    ownerObject->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    if (life.isEnabled == enabled) return;
    life.isEnabled = enabled;
    // In a constructor there is no owner yet, so just the flag is kept.
    if (ownerObject) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActiveInHierarchy() || life.isDying) return {};
    // Lets the stop methods skip the scheduler for components that never started anything.
    life.hasScheduled = true;
    return Scheduler::Start(*this, std::move(routine), Scheduler::Kind::Routine);
}

void Component::StopAllRoutines() {
    if (life.hasScheduled) Scheduler::StopAll(*this, Scheduler::Kind::Routine);
}

RoutineHandle Component::CallAfter(float seconds, Callback<> callback) {
    life.hasScheduled = true;
    return Scheduler::Start(*this, CallLater(seconds, std::move(callback)), Scheduler::Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    if (life.hasScheduled) Scheduler::StopAll(*this, Scheduler::Kind::DelayedCall);
}
