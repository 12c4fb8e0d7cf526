#pragma once

// Tweens of a transform. The target is any component, as a Ref, a pointer or a reference, and its transform is what
// moves. Each function starts its case, from the value that the target has at that moment.

#include "engine/scene/transform.h"
#include "tween/tween_handle.h"

namespace Corvane {

namespace TransformTweenCases {

// Moves towards wherever another transform is at each step, and ends on it. Made with MakeTween.
class PositionTransform : public TweenCase {
public:
    PositionTransform(Ref<Transform> moving, Ref<Transform> end);

    bool Validate() override { return tweenObject && endTransform; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override { tweenObject->SetPosition(endTransform->Position()); }

protected:
    Ref<Transform> tweenObject;
    Ref<Transform> endTransform;
    Vector3 startPosition;
};

// Turns about Z until one of its axes points at a place.
class LookAt2D : public TweenCase {
public:
    enum class LookAtType { Up, Right, Forward };

    LookAt2D(Ref<Transform> target, Vector3 point, LookAtType type);

    bool Validate() override { return tweenObject != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    Ref<Transform> tweenObject;
    float startZ;     // degrees
    float rotationZ;  // degrees
};

}  // namespace TransformTweenCases

TweenHandle DOMove(Ref<Component> target, Vector3 resultValue, TweenTiming timing);
TweenHandle DOMove(Ref<Component> target, Ref<Transform> resultValue, TweenTiming timing);  // to where that is now
TweenHandle DOMoveX(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOMoveY(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOMoveZ(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOMoveXZ(Ref<Component> target, float resultValueX, float resultValueZ, TweenTiming timing);
TweenHandle DOLocalMove(Ref<Component> target, Vector3 resultValue, TweenTiming timing);
TweenHandle DOLocalMoveX(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOLocalMoveY(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOLocalMoveZ(Ref<Component> target, float resultValue, TweenTiming timing);

// Along an arc: the offsets lift it, bend it to the right of the way, and shift its apex along the way.
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, float upOffset, float rightOffset,
                         float forwardOffset, TweenTiming timing);
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1, TweenTiming timing);
TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1, Vector3 controlPoint2,
                         TweenTiming timing);
// Along such an arc, to a transform that may move meanwhile.
TweenHandle DOBezierFollow(Ref<Component> target, Ref<Transform> resultValue, float upOffset, float rightOffset,
                           float forwardOffset, TweenTiming timing);
// Chases at `speed` units a second, and jumps onto the goal from `minimumDistance`.
TweenHandle DoFollow(Ref<Component> target, Ref<Transform> goal, float speed, float minimumDistance, float delay = 0.0f,
                     bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Frame);
// Shakes harder and harder, then returns to the start.
TweenHandle DOShake(Ref<Component> target, float magnitude, TweenTiming timing);

// Euler angles are blended as plain numbers, starting from the target's own, which lie between 0 and 360.
TweenHandle DORotate(Ref<Component> target, Vector3 resultValue, TweenTiming timing);
TweenHandle DORotate(Ref<Component> target, Quaternion resultValue, TweenTiming timing);
TweenHandle DOLocalRotate(Ref<Component> target, Vector3 resultValue, TweenTiming timing);  // dropped if deactivated
TweenHandle DOLocalRotate(Ref<Component> target, Quaternion resultValue, TweenTiming timing);
TweenHandle DORotateConstant(Ref<Component> target, Vector3 rotationVector, TweenTiming timing);  // degrees a second
TweenHandle DOLookAt(Ref<Component> target, Vector3 resultValue, TweenTiming timing);
TweenHandle DOLookAt2D(Ref<Component> target, Vector3 resultValue, TransformTweenCases::LookAt2D::LookAtType type,
                       TweenTiming timing);

TweenHandle DOScale(Ref<Component> target, Vector3 resultValue, TweenTiming timing);
TweenHandle DOScale(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOScaleX(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOScaleY(Ref<Component> target, float resultValue, TweenTiming timing);
TweenHandle DOScaleZ(Ref<Component> target, float resultValue, TweenTiming timing);

// To one scale and on to another, each with a time and an easing of its own.
TweenHandle DOPushScale(Ref<Component> target, Vector3 firstScale, Vector3 secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                        Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Frame);
TweenHandle DOPushScale(Ref<Component> target, float firstScale, float secondScale, float firstScaleTime,
                        float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                        Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Frame);
// From `minValue` to `maxValue` and back, once.
TweenHandle DOPingPongScale(Ref<Component> target, float minValue, float maxValue, float time,
                            Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay = 0.0f,
                            bool unscaledTime = false);

}  // namespace Corvane
