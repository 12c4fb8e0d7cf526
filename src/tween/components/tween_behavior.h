#pragma once

#include "engine/scene/object.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Animates one property of the C on its own object for as long as it is enabled, with no code to drive it. Enabling it
// again starts over from the value that the property had when the component was created.
template <class C, class T>
class TweenBehavior : public Component {
public:
    enum class LoopType { Repeat, Yoyo, Increment };
    enum class TweenTargetType { From, To };  // whether `target` is where it starts or where it ends

    float duration = 0.0f;  // seconds for one run
    float delay = 0.0f;     // seconds before the first
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    AnimationCurve customCurve;
    int loopAmount = 1;  // runs; 0 or less is for ever
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::From;
    T target{};

    void OnCreate() override { initialValue = TargetValue(); }

    void OnEnable() override {
        startValue = type == TweenTargetType::To ? initialValue : target;
        endValue = type == TweenTargetType::To ? target : initialValue;
        loopId = 0;
        StartLoop(delay);
    }

    void OnDisable() override { KillActive(tweenCase); }

protected:
    C& TargetComponent() {
        if (!targetComponent) targetComponent = GetComponent<C>();
        return *targetComponent;
    }

private:
    virtual T TargetValue() = 0;
    virtual void SetTargetValue(T value) = 0;
    virtual TweenHandle StartCase(T result) = 0;

    void StartLoop(float loopDelay) {
        SetTargetValue(startValue);
        tweenCase = StartCase(endValue).SetDelay(loopDelay).SetEasing(easing);
        if (hasCustomCurve) tweenCase.SetCurveEasing(customCurve);
        if (++loopId != loopAmount) tweenCase.OnComplete({this, &TweenBehavior::OnComplete});
    }

    void OnComplete() {
        if (loopType == LoopType::Increment) IncrementLoopChangeValues();
        if (loopType == LoopType::Yoyo) std::swap(startValue, endValue);
        StartLoop(0.0f);
    }

    void IncrementLoopChangeValues() {
        const T change = endValue - startValue;
        startValue = endValue;
        endValue = endValue + change;
    }

    Ref<C> targetComponent;
    TweenHandle tweenCase;
    int loopId = 0;
    T initialValue{};
    T startValue{};
    T endValue{};
};

}  // namespace Corvane
