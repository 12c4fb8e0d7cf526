/*
 * Passes calls on to the held case and does nothing when the handle is empty. The chained calls
 * return a handle to the same case, so a whole chain can run on a temporary and falls through
 * harmlessly if there is no case. The free functions at the end add a test of the case's condition
 * before they act.
 */
#include "tween/tween_handle.h"

namespace Corvane {

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (tweenCase) tweenCase->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetDuration(float seconds) const {
    if (tweenCase) tweenCase->SetDuration(seconds);
    return *this;
}

TweenHandle TweenHandle::SetUnscaledMode(bool unscaled) const {
    if (tweenCase) tweenCase->SetUnscaledMode(unscaled);
    return *this;
}

TweenHandle TweenHandle::SetUpdateMethod(UpdateMethod method) const {
    if (tweenCase) tweenCase->SetUpdateMethod(method);
    return *this;
}

TweenHandle TweenHandle::SetEasing(Ease::Type ease) const {
    if (tweenCase) tweenCase->SetEasing(ease);
    return *this;
}

TweenHandle TweenHandle::SetCurveEasing(const AnimationCurve& curve) const {
    if (tweenCase) tweenCase->SetCurveEasing(curve);
    return *this;
}

TweenHandle TweenHandle::SetCustomEasing(const Ease::IEasingFunction& function) const {
    if (tweenCase) tweenCase->SetCustomEasing(function);
    return *this;
}

TweenHandle TweenHandle::OnComplete(SimpleCallback callback) const {
    // With an empty handle the callback is dropped and will not be called.
    if (tweenCase) tweenCase->OnComplete(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnTimeReached(float t, SimpleCallback callback) const {
    if (tweenCase) tweenCase->OnTimeReached(t, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::StartTween() const {
    if (tweenCase) tweenCase->StartTween();
    return *this;
}

// Replaces any delay, duration, time mode and update method set earlier in the chain; easing and
// callbacks stay as they were.
TweenHandle TweenHandle::StartTween(const TweenTiming& timing) const {
    if (!tweenCase) return {};
    tweenCase->SetDelay(timing.delay).SetDuration(timing.time);
    // This has to come before the start, because the update method cannot be changed afterwards.
    tweenCase->SetUnscaledMode(timing.unscaledTime).SetUpdateMethod(timing.updateMethod);
    return tweenCase->StartTween();
}

void TweenHandle::Kill() const {
    if (tweenCase) tweenCase->Kill();
}

void TweenHandle::Complete() const {
    if (tweenCase) tweenCase->Complete();
}

void TweenHandle::Pause() const {
    if (tweenCase) tweenCase->Pause();
}

void TweenHandle::Resume() const {
    if (tweenCase) tweenCase->Resume();
}

void TweenHandle::Reset() const {
    if (tweenCase) tweenCase->Reset();
}

bool KillActive(const TweenHandle& tween) {
    // Inactive covers an empty handle, a case not started yet and one already marked for killing,
    // so a second kill gives false.
    if (!tween.IsActive()) return false;
    tween.Kill();
    return true;
}

bool CompleteActive(const TweenHandle& tween) {
    // Tests completion and not activity, so a case that is inactive but not completed still gets
    // the call, unlike in the span version below.
    if (!tween || tween.IsCompleted()) return false;
    tween.Complete();
    return true;
}

void KillActive(std::span<const TweenHandle> tweens) {
    for (const TweenHandle& tween : tweens) KillActive(tween);
}

void CompleteActive(std::span<const TweenHandle> tweens) {
    for (const TweenHandle& tween : tweens) {
        if (tween.IsActive()) tween.Complete();
    }
}

}  // namespace Corvane
