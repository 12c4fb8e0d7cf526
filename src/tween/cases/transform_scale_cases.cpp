#include "tween/cases/property_case.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {
namespace TransformTweenCases {
namespace {

void SetScale(Transform& transform, Vector3 scale) {
    transform.SetLocalScale(scale);
}

template <auto Axis>
using ScaleAxis = typename PropertyMember<Transform, &Transform::LocalScale, &SetScale, Axis>::Case;

using Scale = PropertyCase<Transform, Vector3, &Transform::LocalScale, &SetScale>;
using ScaleX = ScaleAxis<&Vector3::x>;
using ScaleY = ScaleAxis<&Vector3::y>;
using ScaleZ = ScaleAxis<&Vector3::z>;

class PushScale : public TargetCase<Transform> {
public:
    struct Leg {
        Vector3 scale;
        float time;  // seconds
        Ease::Type easing;
    };

    PushScale(Ref<Transform> target, const Leg& firstLeg, const Leg& secondLeg)
        : TargetCase(target), startValue(target->LocalScale()), first(firstLeg), second(secondLeg) {}

    void Invoke(float /*deltaTime*/) override {
        const float elapsed = duration * state;
        if (elapsed <= first.time) {
            Blend(startValue, first, InverseLerp(0.0f, first.time, elapsed));
        } else {
            Blend(first.scale, second, InverseLerp(first.time, duration, elapsed));
        }
    }
    void DefaultComplete() override { tweenObject->SetLocalScale(second.scale); }

private:
    void Blend(Vector3 from, const Leg& leg, float progress) {
        tweenObject->SetLocalScale(LerpUnclamped(from, leg.scale, Ease::Interpolate(progress, leg.easing)));
    }

    Vector3 startValue;
    Leg first;
    Leg second;
};

// The case's own easing shapes the way up.
class PingPongScale : public TargetCase<Transform> {
public:
    PingPongScale(Ref<Transform> target, float low, float high, Ease::Type negativeEasing)
        : TargetCase(target), minValue(low), maxValue(high), negativeEaseFunction(Ease::GetFunction(negativeEasing)) {}

    void Invoke(float deltaTime) override {
        totalTime += deltaTime;
        const float halfTime = duration / 2.0f;
        if (totalTime <= halfTime) {
            const float rise = Interpolate(InverseLerp(0.0f, halfTime, totalTime));
            tweenObject->SetLocalScale(LerpUnclamped(minValue, maxValue, rise));
        } else {
            const float fall = negativeEaseFunction.Interpolate(InverseLerp(halfTime, duration, totalTime));
            tweenObject->SetLocalScale(LerpUnclamped(maxValue, minValue, fall));
        }
    }
    void DefaultComplete() override { tweenObject->SetLocalScale(minValue); }

private:
    float minValue;
    float maxValue;
    float totalTime = 0.0f;  // seconds
    const Ease::IEasingFunction& negativeEaseFunction;
};

}  // namespace
}  // namespace TransformTweenCases

TweenHandle DOScale(Ref<Component> target, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::Scale>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOScale(Ref<Component> target, float resultValue, TweenTiming timing) {
    return DOScale(target, Vector3(resultValue), timing);
}

TweenHandle DOScaleX(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::ScaleX>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOScaleY(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::ScaleY>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOScaleZ(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::ScaleZ>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOPushScale(Ref<Component> target, Vector3 firstScale, Vector3 secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                        bool unscaledTime, UpdateMethod updateMethod) {
    using TransformTweenCases::PushScale;
    const PushScale::Leg first{firstScale, firstScaleTime, firstScaleEasing};
    const PushScale::Leg second{secondScale, secondScaleTime, secondScaleEasing};
    return MakeTween<PushScale>(target->GetTransform(), first, second)
        .StartTween({firstScaleTime + secondScaleTime, delay, unscaledTime, updateMethod});
}

TweenHandle DOPushScale(Ref<Component> target, float firstScale, float secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
                        bool unscaledTime, UpdateMethod updateMethod) {
    return DOPushScale(target, Vector3(firstScale), Vector3(secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, delay, unscaledTime, updateMethod);
}

TweenHandle DOPingPongScale(Ref<Component> target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay,
                            bool unscaledTime) {
    return MakeTween<TransformTweenCases::PingPongScale>(target->GetTransform(), minValue, maxValue,
                                                         negativeScaleEasing)
        .SetEasing(positiveScaleEasing)
        .StartTween({time, delay, unscaledTime});
}

}  // namespace Corvane
