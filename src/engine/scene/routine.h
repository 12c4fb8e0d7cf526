#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/ref.h"

// What a routine can wait for. There is no wait for a condition: write `while (!done) co_await NextFrame();`.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0.0f;
};

// Every wait lasts at least until the next frame, except for the last two.
constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// A function that runs a step at a time. Component::StartRoutine runs it to its first wait, and the frame does the
// rest; it ends early when the component's object is deactivated or destroyed. It can `co_await` a Wait, or another
// Routine to run that one through.
//
// It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(Routine&& routine) {
            inner = std::exchange(routine.frame, {});
            return {};
        }

        ~promise_type() {
            if (inner) inner.destroy();
        }

        Wait wait;
        Frame inner;  // the routine that this one is waiting for
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Runs to the next wait and gives it, or null once finished. Only for code that steps a routine by itself.
    const Wait* Step() { return frame ? Step(frame) : nullptr; }

private:
    explicit Routine(Frame started) : frame(started) {}

    static const Wait* Step(Frame frame);

    Frame frame;
};

// A started routine or a delayed call. It may be kept, asked and stopped long after that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle started) : handle(started) {}

    bool IsRunning() const { return handle.IsAlive(); }
    void Stop() const;

private:
    Handle handle;
};
