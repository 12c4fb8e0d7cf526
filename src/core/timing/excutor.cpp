/*
 * Passes work to the frame loop through two locked queues: scheduling pushes a callback or a
 * routine, and each frame empties the callbacks before it starts the routines. A delayed callback
 * passes through both, first inside a routine that waits and then as a plain task.
 */
#include "core/timing/excutor.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

namespace Halvek {

namespace {

template <class T>
class LockedQueue {
public:
    void Push(T item) {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    // Moves the front item out under the lock and returns it, so the caller runs it with the mutex
    // free. A task can therefore schedule another without a deadlock.
    std::optional<T> Take() {
        const std::scoped_lock lock(mutex);
        if (items.empty()) return std::nullopt;
        std::optional<T> first = std::move(items.front());
        items.pop_front();
        return first;
    }

private:
    std::mutex mutex;
    std::deque<T> items;
};

// These are kept apart from the component, because other threads may not touch a Ref.
LockedQueue<Callback<>> tasks;
LockedQueue<Routine> enumerators;
std::atomic<const Excutor*> running = nullptr;

void MakeSureItRuns() {
    if (!running) Excutor::Instance();
}

Routine ScheduleAfter(Wait delay, Callback<> task) {
    co_await delay;
    Excutor::Schedule(std::move(task));
}

}  // namespace

void Excutor::Schedule(Callback<> task, float delayTime, bool ignoreTimeScale) {
    if (delayTime != 0.0f) {
        return Schedule(ScheduleAfter(ignoreTimeScale ? RealSeconds(delayTime) : Seconds(delayTime), std::move(task)));
    }
    MakeSureItRuns();
    tasks.Push(std::move(task));
}

void Excutor::Schedule(Routine routine) {
    MakeSureItRuns();
    enumerators.Push(std::move(routine));
}

void Excutor::OnFrame() {
    while (const std::optional<Callback<>> task = tasks.Take()) (*task)();
    while (std::optional<Routine> routine = enumerators.Take()) StartRoutine(std::move(*routine));
}

void Excutor::OnAwake() {
    running = this;
}

void Excutor::OnDestroy() {
    // An instance that is no longer the registered one must leave the pointer to its successor
    // alone.
    if (running == this) running = nullptr;
    SingletonFreeAlive<Excutor>::OnDestroy();
}

}  // namespace Halvek
