/*
 * Provides the tweens that have no target object: delayed calls, waits and values handed to a
 * callback. Timed ones run for a given duration, while those that wait for an event start with an
 * endless duration and have to be completed from their own Invoke. Each factory builds a case,
 * hands it the callback and starts it with the caller's choice of time scale and update method.
 */
#include "tween/cases/system_tween_cases.h"

#include "engine/scene/scene.h"
#include "tween/tween.h"

namespace Corvane {
namespace SystemTweenCases {
namespace {

// The callback is handed the case itself and has to call Complete on it when its condition holds;
// its duration never ends the wait.
class Condition : public Default {
public:
    explicit Condition(TweenConditionCallback check) : callback(std::move(check)) {}

    // With its callback's owner gone, nothing could ever complete it.
    bool Validate() override { return static_cast<bool>(callback); }
    void Invoke(float /*deltaTime*/) override { callback(*this); }

private:
    TweenConditionCallback callback;
};

class NextFrame : public Default {
public:
    NextFrame(SimpleCallback call, int offset) : callback(std::move(call)), framesOffset(offset) {}

    void Invoke(float /*deltaTime*/) override {
        // The count is tested before it drops, so an offset of 0 or less completes at the first
        // update, and an offset of 2 at the third.
        if (framesOffset-- <= 0) Complete();
    }
    // The callback runs as part of completion, so the update that counts down never calls it
    // directly.
    void DefaultComplete() override { callback(); }

private:
    SimpleCallback callback;
    int framesOffset;
};

// Hands a changing value to a callback.
template <class Value>
class ValueCase : public Default {
public:
    ValueCase(Value start, Value result, Callback<Value> receiver)
        : startValue(start), resultValue(result), callback(std::move(receiver)) {}

    // Easings that overshoot hand the callback values outside the start and result, so a receiver
    // with a fixed range must clamp them.
    void Invoke(float /*deltaTime*/) override { callback(LerpUnclamped(startValue, resultValue, Interpolate(state))); }
    // The last call passes the exact result, free of rounding from the interpolation.
    void DefaultComplete() override { callback(resultValue); }

private:
    Value startValue;
    Value resultValue;
    Callback<Value> callback;
};

using Float = ValueCase<float>;
using ColorCase = ValueCase<Color>;

}  // namespace

AsyncOperationTweenCase::AsyncOperationTweenCase(std::shared_ptr<AsyncOperation> operation)
    : asyncOperation(std::move(operation)) {}

float AsyncOperationTweenCase::Progress() const {
    return asyncOperation->Progress();
}

bool AsyncOperationTweenCase::IsOperationDone() const {
    return asyncOperation->IsDone();
}

// Polls the operation at each update. OnCompleted gives the case an endless duration, so this test
// is what ends it.
void AsyncOperationTweenCase::Invoke(float /*deltaTime*/) {
    if (Progress() >= 1.0f) Complete();
}

TweenHandle OnCompleted(std::shared_ptr<AsyncOperation> asyncOperation, SimpleCallback onCompleted) {
    // Without an operation there is nothing to wait for: the handle is empty and onCompleted is
    // not called.
    if (!asyncOperation) return {};
    return MakeTween<AsyncOperationTweenCase>(std::move(asyncOperation))
        .SetDuration(TweenCase::kEndless)
        .SetUnscaledMode(true)
        .OnComplete(std::move(onCompleted))
        .StartTween();
}

}  // namespace SystemTweenCases

TweenHandle Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    // With no delay the callback runs before this function returns, so callers must be ready for
    // it at once, and the handle they get is empty.
    if (delay <= 0.0f) {
        callback();
        return {};
    }
    // The delay is passed as the duration, with the timing's own delay at 0. The case does nothing
    // while it runs, and the callback fires when it completes.
    return MakeTween<SystemTweenCases::Default>()
        .OnComplete(std::move(callback))
        .StartTween({delay, 0.0f, unscaledTime, tweenType});
}

TweenHandle Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback, float delay,
                           bool unscaledTime, UpdateMethod tweenType) {
    return MakeTween<SystemTweenCases::Float>(startValue, resultValue, std::move(callback))
        .StartTween({time, delay, unscaledTime, tweenType});
}

TweenHandle Tween::DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                           bool unscaledTime, UpdateMethod tweenType) {
    return MakeTween<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback))
        .StartTween({time, 0.0f, unscaledTime, tweenType});
}

TweenHandle Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    return MakeTween<SystemTweenCases::Condition>(std::move(callback))
        .StartTween({TweenCase::kEndless, 0.0f, unscaledTime, tweenType});
}

TweenHandle Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime, UpdateMethod updateMethod) {
    return MakeTween<SystemTweenCases::NextFrame>(std::move(callback), framesOffset)
        .StartTween({TweenCase::kEndless, 0.0f, unscaledTime, updateMethod});
}

}  // namespace Corvane
