/*
 * Moves a transform along a curve, after another transform, or in a random shake around its place.
 * The curved moves get their control points from the caller or from offsets relative to the
 * straight way, and fix them when the tween is made. Cases built on PositionTransform read the end
 * transform at each update, so they head for wherever it is by then. All but the follow run for a
 * set time; the follow is endless and completes itself on coming near enough.
 */
#include <optional>

#include "core/utilities/bezier.h"
#include "engine/scene/random.h"
#include "tween/cases/property_case.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {
namespace TransformTweenCases {
namespace {

// `offset` is to the right of the way, up in the world, and along the way.
Vector3 ArcControlPoint(Vector3 start, Vector3 end, Vector3 offset) {
    const Vector3 way = end - start;
    // Turns the right-hand direction along with the way, so a positive x offset bends the path to
    // the right of travel whichever way that goes.
    const Vector3 right = FromToRotation(kForward, way) * kRight;
    // Starts from the middle of the way. For a way of 10 along kForward and an offset of (2, 3,
    // 1), the point lies 6 forward, 3 up and 2 to the right of the start.
    return start + way * 0.5f + kUp * offset.y + right * offset.x + Normalized(way) * offset.z;
}

// A quadratic curve, or a cubic one when it has a second control point.
class BezierPosition : public TweenCaseFunction<Transform, Vector3> {
public:
    BezierPosition(Ref<Transform> target, Vector3 result, Vector3 first, std::optional<Vector3> second = {})
        : TweenCaseFunction(target, result), controlPoint1(first), controlPoint2(second) {
        // Unlike PropertyCase, the base class leaves startValue at its default, so it has to be
        // read here or the curve would begin there instead of at the object.
        startValue = target->Position();
    }

    void Invoke(float /*deltaTime*/) override { tweenObject->SetPosition(PointAt(Interpolate(state))); }
    void DefaultComplete() override { tweenObject->SetPosition(resultValue); }

private:
    Vector3 PointAt(float t) const {
        // The curve is pulled toward its control points without passing through them. At t = 0.5 a
        // quadratic curve gives its control point half the weight, so an up offset of 4 lifts the
        // middle by 2.
        if (controlPoint2) return Bezier::EvaluateCubic(startValue, controlPoint1, *controlPoint2, resultValue, t);
        return Bezier::EvaluateQuadratic(startValue, controlPoint1, resultValue, t);
    }

    Vector3 controlPoint1;
    std::optional<Vector3> controlPoint2;
};

class BezierFollow : public PositionTransform {
public:
    // The base class is built first, so startPosition is already set when the control point is
    // worked out from it.
    BezierFollow(Ref<Transform> moving, Ref<Transform> end, Vector3 offset)
        : PositionTransform(moving, end), keyPoint1(ArcControlPoint(startPosition, end->Position(), offset)) {}

    void Invoke(float /*deltaTime*/) override {
        // Only the end follows the moving transform. The control point keeps its first place, so
        // the curve changes shape when the end wanders far.
        const Vector3 end = endTransform->Position();
        tweenObject->SetPosition(Bezier::EvaluateQuadratic(startPosition, keyPoint1, end, Interpolate(state)));
    }

private:
    Vector3 keyPoint1;
};

// Moves at a speed instead of over a time, stepping from the object's present position, so
// movement from elsewhere is taken into account.
class Follow : public PositionTransform {
public:
    Follow(Ref<Transform> moving, Ref<Transform> goal, float unitsPerSecond, float minimumDistance)
        : PositionTransform(moving, goal),
          speed(unitsPerSecond),
          minimumDistanceSqr(minimumDistance * minimumDistance) {}

    void Invoke(float deltaTime) override {
        const Vector3 goal = endTransform->Position();
        // A speed of 5 and a step of 0.1 seconds bring it up to 0.5 closer.
        const Vector3 position = MoveTowards(tweenObject->Position(), goal, speed * deltaTime);
        tweenObject->SetPosition(position);
        // Compares squares to spare a square root: a minimum distance of 2 is stored as 4. The
        // test comes after the move, so arrival counts in the same update.
        if (SquaredLength(goal - position) <= minimumDistanceSqr) Complete();
    }

private:
    float speed;
    float minimumDistanceSqr;
};

class Shake : public TargetCase<Transform> {
public:
    Shake(Ref<Transform> target, float reach)
        : TargetCase(target), startPosition(target->Position()), magnitude(reach) {}

    void Invoke(float /*deltaTime*/) override {
        // The point lies on the sphere, not inside it, so the distance is fixed and only the
        // direction is random: magnitude 2 at eased progress 0.5 gives exactly 1 from the start.
        tweenObject->SetPosition(startPosition + Random::OnUnitSphere() * magnitude * Interpolate(state));
    }
    // The last shake leaves the object off its place, so completion has to put it back.
    void DefaultComplete() override { tweenObject->SetPosition(startPosition); }

private:
    Vector3 startPosition;
    float magnitude;
};

}  // namespace

PositionTransform::PositionTransform(Ref<Transform> moving, Ref<Transform> end)
    : tweenObject(moving), endTransform(end), startPosition(moving->Position()) {
    parentObject = moving->GetObject();
}

// The start stays fixed while the end is read anew, so at full progress the object is on the end
// transform even if that has moved.
void PositionTransform::Invoke(float /*deltaTime*/) {
    tweenObject->SetPosition(LerpUnclamped(startPosition, endTransform->Position(), Interpolate(state)));
}

}  // namespace TransformTweenCases

TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, float upOffset, float rightOffset,
                         float forwardOffset, TweenTiming timing) {
    const Vector3 start = target->GetTransform().Position();
    // The parameters come as up, right, forward, but the vector holds right, up, forward, as
    // ArcControlPoint reads them.
    const Vector3 offset(rightOffset, upOffset, forwardOffset);
    return DOBezierMove(target, resultValue, TransformTweenCases::ArcControlPoint(start, resultValue, offset), timing);
}

TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1, TweenTiming timing) {
    return MakeTween<TransformTweenCases::BezierPosition>(target->GetTransform(), resultValue, controlPoint1)
        .StartTween(timing);
}

TweenHandle DOBezierMove(Ref<Component> target, Vector3 resultValue, Vector3 controlPoint1, Vector3 controlPoint2,
                         TweenTiming timing) {
    using TransformTweenCases::BezierPosition;
    return MakeTween<BezierPosition>(target->GetTransform(), resultValue, controlPoint1, controlPoint2)
        .StartTween(timing);
}

TweenHandle DOBezierFollow(Ref<Component> target, Ref<Transform> resultValue, float upOffset, float rightOffset,
                           float forwardOffset, TweenTiming timing) {
    const Vector3 offset(rightOffset, upOffset, forwardOffset);
    return MakeTween<TransformTweenCases::BezierFollow>(target->GetTransform(), resultValue, offset).StartTween(timing);
}

TweenHandle DoFollow(Ref<Component> target, Ref<Transform> goal, float speed, float minimumDistance, float delay,
                     bool unscaledTime, UpdateMethod updateMethod) {
    // Takes no duration from the caller, since the distance test in Follow ends the tween; a goal
    // that keeps outrunning the object keeps it going.
    return MakeTween<TransformTweenCases::Follow>(target->GetTransform(), goal, speed, minimumDistance)
        .StartTween({TweenCase::kEndless, delay, unscaledTime, updateMethod});
}

TweenHandle DOShake(Ref<Component> target, float magnitude, TweenTiming timing) {
    return MakeTween<TransformTweenCases::Shake>(target->GetTransform(), magnitude).StartTween(timing);
}

}  // namespace Corvane
