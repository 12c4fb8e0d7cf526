/*
 * Tweens the anchored position and size delta of a canvas rectangle. Plain moves and resizes use
 * property cases; the vertical offset and the shake derive from the position case and replace only
 * its per-update write, keeping its way of finishing. The overloads for a graphic look up its
 * rectangle at once and pass it on, so the graphic must be alive at the call.
 */
#include "tween/cases/rect_transform_tween_cases.h"

#include "engine/canvas/graphics/graphic.h"
#include "engine/scene/random.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace RectTransformTweenCases {
namespace {

using AnchoredPosition =
    PropertyCase<RectTransform, Vector2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
using AnchoredPosition3D =
    PropertyCase<RectTransform, Vector3, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>;
using SizeScale = PropertyCase<RectTransform, Vector2, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;

// DefaultComplete is inherited and writes resultValue without the curve, so a curve that ends at 1
// finishes without a jump.
class AnchoredPositionWithVerticalOffset : public AnchoredPosition {
public:
    AnchoredPositionWithVerticalOffset(Ref<RectTransform> rect, Vector2 result, AnimationCurve curve)
        : AnchoredPosition(rect, result), verticalOffset(std::move(curve)) {}

    void Invoke(float /*deltaTime*/) override {
        // The curve is read at the linear state while the move itself is eased. With a start
        // height of 0, a goal of 100, a curve value of 1.5 and an eased progress of 0.5, the goal
        // becomes 150 and the height 75.
        const Vector2 goal(resultValue.x, resultValue.y * verticalOffset.Evaluate(state));
        tweenObject->SetAnchoredPosition(LerpUnclamped(startValue, goal, Interpolate(state)));
    }

private:
    AnimationCurve verticalOffset;
};

// Ends where it began.
class Shake : public AnchoredPosition {
public:
    // Passing the present position as the result makes the inherited DefaultComplete put the
    // rectangle back where it was.
    Shake(Ref<RectTransform> rect, float reach) : AnchoredPosition(rect, rect->AnchoredPosition()), magnitude(reach) {}

    void Invoke(float /*deltaTime*/) override {
        // Offsets are taken from the start, not from the last position, so they do not add up to a
        // drift. Their reach grows with the eased progress: a magnitude of 10 at progress 0.5
        // stays within 5.
        tweenObject->SetAnchoredPosition(startValue + Random::InsideUnitCircle() * magnitude * Interpolate(state));
    }

private:
    float magnitude;
};

}  // namespace
}  // namespace RectTransformTweenCases

TweenHandle DOAnchoredPosition(Ref<RectTransform> rect, Vector2 resultValue, TweenTiming timing) {
    return MakeTween<RectTransformTweenCases::AnchoredPosition>(rect, resultValue).StartTween(timing);
}

// The vector type of the goal picks the overload; this one animates depth as well, through the 3D
// accessors.
TweenHandle DOAnchoredPosition(Ref<RectTransform> rect, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<RectTransformTweenCases::AnchoredPosition3D>(rect, resultValue).StartTween(timing);
}

TweenHandle DOAnchoredPositionWithVerticalOffset(Ref<RectTransform> rect, Vector2 resultValue,
                                                 const AnimationCurve& verticalOffset, TweenTiming timing) {
    using RectTransformTweenCases::AnchoredPositionWithVerticalOffset;
    return MakeTween<AnchoredPositionWithVerticalOffset>(rect, resultValue, verticalOffset).StartTween(timing);
}

TweenHandle DOAnchoredPositionShake(Ref<RectTransform> rect, float magnitude, TweenTiming timing) {
    return MakeTween<RectTransformTweenCases::Shake>(rect, magnitude).StartTween(timing);
}

// The factor applies to the size delta at the time of the call: (200, 50) with 1.5 goes to (300,
// 75). Calling it again during the tween scales the size reached so far.
TweenHandle DOSizeScale(Ref<RectTransform> rect, float factor, TweenTiming timing) {
    return DOSize(rect, Vector3(rect->SizeDelta() * factor, 0.0f), timing);
}

TweenHandle DOSize(Ref<RectTransform> rect, Vector3 resultValue, TweenTiming timing) {
    // The z component is dropped, as a size delta has only two.
    return MakeTween<RectTransformTweenCases::SizeScale>(rect, Vector2(resultValue)).StartTween(timing);
}

TweenHandle DOAnchoredPosition(Ref<Graphic> graphic, Vector2 resultValue, TweenTiming timing) {
    return DOAnchoredPosition(graphic->GetRectTransform(), resultValue, timing);
}

TweenHandle DOAnchoredPosition(Ref<Graphic> graphic, Vector3 resultValue, TweenTiming timing) {
    return DOAnchoredPosition(graphic->GetRectTransform(), resultValue, timing);
}

TweenHandle DOAnchoredPositionShake(Ref<Graphic> graphic, float magnitude, TweenTiming timing) {
    return DOAnchoredPositionShake(graphic->GetRectTransform(), magnitude, timing);
}

TweenHandle DOSizeScale(Ref<Graphic> graphic, float factor, TweenTiming timing) {
    return DOSizeScale(graphic->GetRectTransform(), factor, timing);
}

TweenHandle DOSize(Ref<Graphic> graphic, Vector3 resultValue, TweenTiming timing) {
    return DOSize(graphic->GetRectTransform(), resultValue, timing);
}

}  // namespace Corvane
