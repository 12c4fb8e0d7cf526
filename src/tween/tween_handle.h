#pragma once

#include <span>

#include "tween/tween_case.h"

namespace Corvane {

// When a case runs. A lone number is the duration: DOScale(icon, 1.2f, 0.3f), or DOScale(icon, 1.2f, {0.3f, delay}).
struct TweenTiming {
    TweenTiming(float seconds, float delaySeconds = 0.0f, bool unscaled = false,
                UpdateMethod method = UpdateMethod::Frame)
        : time(seconds), delay(delaySeconds), unscaledTime(unscaled), updateMethod(method) {}

    float time;
    float delay;
    bool unscaledTime;
    UpdateMethod updateMethod;
};

// What a caller keeps of a tween case. It may be empty, or outlive the case's run by any length of time: every
// operation is safe then, and an ended case still tells how it ended. Dropping the handle does not stop the case.
//
//     KillActive(fade);
//     fade = DOFade(group, 0.0f, 0.3f).SetEasing(Ease::Type::SineOut).OnComplete({this, &Panel::Hide});
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    explicit TweenHandle(std::shared_ptr<TweenCase> held) : tweenCase(std::move(held)) {}

    // See TweenCase for what these do.
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetDuration(float seconds) const;
    TweenHandle SetUnscaledMode(bool unscaled) const;
    TweenHandle SetUpdateMethod(UpdateMethod method) const;
    TweenHandle SetEasing(Ease::Type ease) const;
    TweenHandle SetCurveEasing(const AnimationCurve& curve) const;
    TweenHandle SetCustomEasing(const Ease::IEasingFunction& function) const;
    TweenHandle OnComplete(SimpleCallback callback) const;
    TweenHandle OnTimeReached(float t, SimpleCallback callback) const;
    TweenHandle StartTween() const;
    TweenHandle StartTween(const TweenTiming& timing) const;

    void Kill() const;
    void Complete() const;
    void Pause() const;
    void Resume() const;
    void Reset() const;

    bool IsActive() const { return tweenCase && tweenCase->IsActive(); }
    bool IsCompleted() const { return tweenCase && tweenCase->IsCompleted(); }
    float State() const { return tweenCase ? tweenCase->State() : 0.0f; }

    // The case itself, running or ended; null for an empty handle.
    TweenCase* Get() const { return tweenCase.get(); }
    explicit operator bool() const { return tweenCase != nullptr; }
    bool operator==(const TweenHandle&) const = default;

private:
    std::shared_ptr<TweenCase> tweenCase;
};

// A case that is not started yet: MakeTween<Wobble>(target).StartTween(0.5f).
template <class Case, class... Args>
TweenHandle MakeTween(Args&&... args) {
    return TweenHandle(std::make_shared<Case>(std::forward<Args>(args)...));
}

inline bool ExistsAndActive(const TweenHandle& tween) {
    return tween.IsActive();
}

// These say whether there was anything to kill or complete.
bool KillActive(const TweenHandle& tween);
bool CompleteActive(const TweenHandle& tween);
void KillActive(std::span<const TweenHandle> tweens);
void CompleteActive(std::span<const TweenHandle> tweens);

}  // namespace Corvane
