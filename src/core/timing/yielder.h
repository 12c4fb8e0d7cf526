#pragma once

#include <future>

#include "core/timing/excutor.h"

namespace Halvek {

// Things for a routine to wait for: co_await Yielder::Wait(1.0f). A wait is a plain value, so none is cached.
class Yielder {
public:
    static constexpr ::Wait WaitForEndOfFrame = EndOfFrame();
    static constexpr ::Wait WaitForFixedUpdate = NextPhysicsStep();

    static ::Wait Wait(float seconds) { return Seconds(seconds); }
    static ::Wait WaitRealtime(float seconds) { return RealSeconds(seconds); }
    static ::Wait WaitForMiliseconds(float milliseconds) { return Wait(milliseconds / 1000.0f); }

    // Waits for work on another thread, and then schedules one of the two callbacks on the Excutor. `onCompleted` is a
    // Callback that takes the result, or nothing for a task without one.
    template <class T, class Completion>
    static Routine WaitForTaskCompletion(std::future<T> task, Completion onCompleted,
                                         Callback<std::string> onFailed = {}) {
        while (task.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) co_await NextFrame();
        try {
            if constexpr (std::is_void_v<T>) {
                task.get();
                Excutor::Schedule(std::move(onCompleted));
            } else {
                Excutor::Schedule<T>(std::move(onCompleted), task.get());
            }
        } catch (const std::exception& error) {
            Excutor::Schedule<std::string>(std::move(onFailed), error.what());
        }
    }
};

}  // namespace Halvek
