/*
 * Moves a transform in a straight line, in world space or relative to its parent, on all axes or
 * on chosen ones. Every function takes any component, finds its transform and starts a property
 * case on it. Cases for one axis or for the ground plane read the position again before writing
 * and change only their own part, so tweens on different axes can overlap. Those that move all
 * three axes overwrite the whole position.
 */
#include "tween/cases/property_case.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {
namespace TransformTweenCases {
namespace {

// Writing x = 5 at a position of (1, 2, 3) gives (5, 2, 3), whatever moved y and z in the
// meantime.
template <auto Axis>
using WorldAxis = typename PropertyMember<Transform, &Transform::Position, &Transform::SetPosition, Axis>::Case;
template <auto Axis>
using LocalAxis =
    typename PropertyMember<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition, Axis>::Case;

// The second component of the Vector2 holds the world's z, not its y; SetGroundPosition unpacks it
// the same way, and the two must stay in step.
Vector2 GroundPosition(const Transform& transform) {
    return {transform.Position().x, transform.Position().z};
}

void SetGroundPosition(Transform& transform, Vector2 position) {
    // The height is taken from the transform at each write, so a DOMoveY or another source of
    // height can run alongside.
    transform.SetPosition({position.x, transform.Position().y, position.y});
}

using Position = PropertyCase<Transform, Vector3, &Transform::Position, &Transform::SetPosition>;
using PositionX = WorldAxis<&Vector3::x>;
using PositionY = WorldAxis<&Vector3::y>;
using PositionZ = WorldAxis<&Vector3::z>;
using PositionXZ = PropertyCase<Transform, Vector2, &GroundPosition, &SetGroundPosition>;
using LocalMove = PropertyCase<Transform, Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalPositionX = LocalAxis<&Vector3::x>;
using LocalPositionY = LocalAxis<&Vector3::y>;
using LocalPositionZ = LocalAxis<&Vector3::z>;

}  // namespace
}  // namespace TransformTweenCases

TweenHandle DOMove(Ref<Component> target, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::Position>(target->GetTransform(), resultValue).StartTween(timing);
}

// The goal's position is read once, here. If the goal moves afterwards the tween still ends at the
// old place; DoFollow and DOBezierFollow keep reading it.
TweenHandle DOMove(Ref<Component> target, Ref<Transform> resultValue, TweenTiming timing) {
    return DOMove(target, resultValue->Position(), timing);
}

TweenHandle DOMoveX(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::PositionX>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOMoveY(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::PositionY>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOMoveZ(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::PositionZ>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOMoveXZ(Ref<Component> target, float resultValueX, float resultValueZ, TweenTiming timing) {
    // Packed in the order that SetGroundPosition expects: 4 and 7 end at x = 4 and z = 7.
    const Vector2 resultValue(resultValueX, resultValueZ);
    return MakeTween<TransformTweenCases::PositionXZ>(target->GetTransform(), resultValue).StartTween(timing);
}

// Goals of the local variants are relative to the parent, so the object still travels along when
// its parent moves during the tween.
TweenHandle DOLocalMove(Ref<Component> target, Vector3 resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LocalMove>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOLocalMoveX(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LocalPositionX>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOLocalMoveY(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LocalPositionY>(target->GetTransform(), resultValue).StartTween(timing);
}

TweenHandle DOLocalMoveZ(Ref<Component> target, float resultValue, TweenTiming timing) {
    return MakeTween<TransformTweenCases::LocalPositionZ>(target->GetTransform(), resultValue).StartTween(timing);
}

}  // namespace Corvane
