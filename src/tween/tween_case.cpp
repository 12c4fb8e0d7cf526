/*
 * Keeps the timing of one tween and takes it from its delay to its completion. The setters store
 * values and return the case for chaining; StartTween hands it to Tween, and each Advance then
 * either counts the delay or moves `state` towards 1 and calls Invoke. Complete only sets the
 * flag: it is Advance that calls DefaultComplete, tells the listeners and asks for the kill.
 */
#include "tween/tween_case.h"

#include <algorithm>

#include "tween/tween.h"

namespace Corvane {

TweenHandle TweenCase::StartTween() {
    // shared_from_this needs a case that a shared_ptr already owns.
    TweenHandle handle(shared_from_this());
    if (!isActive && !isKilling) Tween::AddTween(handle);
    return handle;
}

TweenCase& TweenCase::SetDelay(float seconds) {
    delay = seconds;
    currentDelay = 0.0f;
    return *this;
}

TweenCase& TweenCase::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return *this;
}

TweenCase& TweenCase::SetUpdateMethod(UpdateMethod method) {
    // A started case stays in the store that it was put in.
    if (activeID < 0) updateMethod = method;
    return *this;
}

TweenCase& TweenCase::SetEasing(Ease::Type ease) {
    return SetCustomEasing(Ease::GetFunction(ease));
}

TweenCase& TweenCase::SetCurveEasing(const AnimationCurve& curve) {
    GetExtras().curveEasing = AnimationCurveEasingFunction(curve);
    return SetCustomEasing(extras->curveEasing);
}

TweenCase& TweenCase::SetCustomEasing(const Ease::IEasingFunction& function) {
    // Only the address is kept, so the function has to outlive the case; that is why
    // SetCurveEasing stores its own in the extras.
    easeFunction = &function;
    return *this;
}

TweenCase& TweenCase::OnComplete(SimpleCallback callback) {
    tweenCompleted.Add(std::move(callback));
    return *this;
}

TweenCase& TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    GetExtras().callbackData.push_back({std::move(callback), t});
    return *this;
}

void TweenCase::Kill() {
    Tween::MarkForKilling(*this);
}

void TweenCase::Complete() {
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
}

void TweenCase::Advance(float step) {
    if (currentDelay < delay) {
        // The step that uses up the delay animates nothing, and its surplus is not carried over:
        // with a delay of 0.25 and steps of 0.1, the fourth step is the first to animate.
        currentDelay += step;
    } else {
        UpdateState(step);
        if (extras && !isCompleted) {
            CallTimeReachedCallbacks();
            // A callback may have destroyed what the case works on, so this is checked again
            // before Invoke. The completion listeners hear nothing then.
            if (!Validate()) return Kill();
        }
        Invoke(step);
    }

    if (isCompleted) {
        DefaultComplete();
        tweenCompleted();
        Kill();
    }
}

void TweenCase::UpdateState(float step) {
    // With a duration of 2 and steps of 0.5, `state` gains 0.25 a step and the fourth completes
    // it. A duration of 0 completes on the first.
    state += duration > 0.0f ? std::min(step / duration, 1.0f) : 1.0f;
    if (state >= 1.0f) isCompleted = true;
}

void TweenCase::CallTimeReachedCallbacks() {
    // By index, as a callback may register another.
    std::vector<CallbackData>& waiting = extras->callbackData;
    for (std::size_t i = 0; i < waiting.size();) {
        if (waiting[i].t > state) {
            ++i;
            continue;
        }
        // Taken out of the list before it runs, so it is called once; `i` then stands at the next
        // entry.
        const SimpleCallback callback = std::move(waiting[i].callback);
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
        callback();
    }
}

// A callback may hold a handle to this very case, which would keep both alive for ever.
void TweenCase::DropCallbacks() {
    tweenCompleted.Clear();
    if (extras) extras->callbackData.clear();
}

TweenCase::Extras& TweenCase::GetExtras() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
}

}  // namespace Corvane
