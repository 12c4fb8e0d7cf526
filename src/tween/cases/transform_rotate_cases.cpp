#include "engine/scene/game_time.h"
#include "tween/cases/property_case.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {
namespace TransformTweenCases {
namespace {

using RotateAngle = PropertyCase<Transform, Vector3, &Transform::EulerAngles, &Transform::SetEulerAngles>;
using RotateQuaternion = PropertyCase<Transform, Quaternion, &Transform::Rotation, &Transform::SetRotation>;
using LocalRotate = PropertyCase<Transform, Quaternion, &Transform::LocalRotation, &Transform::SetLocalRotation>;

class LocalRotateAngle
    : public PropertyCase<Transform, Vector3, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles> {
public:
    using PropertyCase::PropertyCase;

    bool Validate() override { return tweenObject && parentObject->IsActiveSelf(); }
};

class RotateConstant : public TargetCase<Transform> {
public:
    RotateConstant(Ref<Transform> target, Vector3 speed) : TargetCase(target), rotationVector(speed) {}

    // On the scaled clock, even for an unscaled case.
    void Invoke(float /*deltaTime*/) override { tweenObject->Rotate(rotationVector * Time::Delta()); }
    void DefaultComplete() override {}

private:
    Vector3 rotationVector;
};

class LookAt : public TweenCaseFunction<Transform, Vector3> {
public:
    LookAt(Ref<Transform> target, Vector3 point) : TweenCaseFunction(target, point), startRotation(target->Rotation()) {
        startValue = target->Position();
    }

    void Invoke(float /*deltaTime*/) override {
        const Vector3 direction = Normalized(resultValue - startValue);
        if (direction == kZero) return;
        tweenObject->SetRotation(Slerp(startRotation, LookRotation(direction), Interpolate(state)));
    }
    void DefaultComplete() override { tweenObject->LookAt(resultValue); }

private:
    Quaternion startRotation;
};

}  // namespace

LookAt2D::LookAt2D(Ref<Transform> target, Vector3 point, LookAtType type)
    : tweenObject(target), startZ(target->EulerAngles().z) {
    parentObject = target->GetObject();
    const Vector3 direction = Normalized(point - target->Position());
    rotationZ = std::atan2(direction.y, direction.x) * kRadiansToDegrees;
    if (type == LookAtType::Up) rotationZ -= 90.0f;
}

void LookAt2D::Invoke(float /*deltaTime*/) {
    tweenObject->SetEulerAngles({0.0f, 0.0f, LerpUnclamped(startZ, rotationZ, Interpolate(state))});
}

void LookAt2D::DefaultComplete() {
    tweenObject->SetEulerAngles({0.0f, 0.0f, rotationZ});
}

}  // namespace TransformTweenCases

TweenHandle DORotate(Ref<Component> target, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::RotateAngle>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DORotate(Ref<Component> target, Quaternion resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::RotateQuaternion>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOLocalRotate(Ref<Component> target, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LocalRotateAngle>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOLocalRotate(Ref<Component> target, Quaternion resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LocalRotate>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DORotateConstant(Ref<Component> target, Vector3 rotationVector, TweenTiming timing) {
    return MakeTween<TransformTweenCases::RotateConstant>(target->GetTransform(), rotationVector).StartTween(timing);
}

TweenHandle DOLookAt(Ref<Component> target, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LookAt>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOLookAt2D(Ref<Component> target, Vector3 resultValue, TransformTweenCases::LookAt2D::LookAtType type,
                       TweenTiming timing) {
    return MakeTween<TransformTweenCases::LookAt2D>(target->GetTransform(), resultValue, type).StartTween(timing);
}

}  // namespace Corvane
