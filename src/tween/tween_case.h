#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "core/values/simple_callbacks.h"
#include "tween/ease.h"

class Object;

namespace Corvane {

class TweenHandle;

// The loop that advances a case.
enum class UpdateMethod { Frame, PhysicsStep, LateFrame };

// One running tween. Its store waits out the delay, raises `state` from 0 to 1 and calls Invoke at every step; at the
// end come DefaultComplete and the completion callbacks. Callers hold a TweenHandle. A new kind derives from this class
// and is made with MakeTween.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    // The duration of a case that ends only by completing itself.
    static constexpr float kEndless = std::numeric_limits<float>::max();

    TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;
    virtual ~TweenCase() = default;

    // False once the target is gone: the case is then dropped without any callback.
    virtual bool Validate() = 0;
    // Applies the value for the current `state`, which may lie beyond 1 on the last step.
    virtual void Invoke(float deltaTime) = 0;
    // Applies the final value.
    virtual void DefaultComplete() = 0;

    // A case is started once. The setters work before and after that, except for SetUpdateMethod.
    TweenHandle StartTween();
    TweenCase& SetDelay(float seconds);
    TweenCase& SetDuration(float seconds);
    TweenCase& SetUnscaledMode(bool unscaled);
    TweenCase& SetUpdateMethod(UpdateMethod method);
    TweenCase& SetEasing(Ease::Type ease);
    TweenCase& SetCurveEasing(const AnimationCurve& curve);
    TweenCase& SetCustomEasing(const Ease::IEasingFunction& function);  // which must outlive the case
    TweenCase& OnComplete(SimpleCallback callback);
    // Calls back once when `state` reaches `t`, unless that happens only on the last step.
    TweenCase& OnTimeReached(float t, SimpleCallback callback);

    // Stops it where it is: no final value and no callbacks.
    void Kill();
    // The final value and the callbacks follow on the next pass.
    void Complete();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void Reset() { state = 0.0f; }

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }

    int ActiveID() const { return activeID; }  // the slot in its store; -1 outside it
    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float State() const { return state; }
    float Duration() const { return duration; }
    UpdateMethod GetUpdateMethod() const { return updateMethod; }
    int UpdateMethodIndex() const { return static_cast<int>(updateMethod); }
    Object* ParentObject() const { return parentObject; }

    Event<> tweenCompleted;

protected:
    Ref<Object> parentObject;
    float state = 0.0f;     // linear progress
    float duration = 0.0f;  // seconds
    bool isCompleted = false;

private:
    friend class TweensHolder;

    struct CallbackData {
        SimpleCallback callback;
        float t = 0.0f;
    };

    // What few cases have is kept apart, so that a pass reads less memory.
    struct Extras {
        std::vector<CallbackData> callbackData;
        AnimationCurveEasingFunction curveEasing;
    };

    void Advance(float step);
    void UpdateState(float step);
    void CallTimeReachedCallbacks();
    void DropCallbacks();
    Extras& GetExtras();

    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isKilling = false;
    float currentDelay = 0.0f;  // seconds of the delay that have passed
    float delay = 0.0f;
    int activeID = -1;
    UpdateMethod updateMethod = UpdateMethod::Frame;
    const Ease::IEasingFunction* easeFunction = &Ease::GetFunction(Ease::Type::Linear);
    std::unique_ptr<Extras> extras;
};

}  // namespace Corvane
