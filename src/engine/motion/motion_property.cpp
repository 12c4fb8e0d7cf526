/*
 * Wraps pairs of getters and setters as functions on four numbers, and lets PropertyTrack drive
 * any such pair. Begin reads the start once, then each Apply asks the subclass for a value and
 * writes it. Numbers that a property lacks are read as 0 and dropped on writing.
 */
#include "engine/motion/motion_property.h"

#include "engine/canvas/rect_transform.h"

namespace {

MotionProperty VectorOf(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    return {transform, [&transform, get] { return Vector4((transform.*get)(), 0.0f); },
            [&transform, set](Vector4 value) { (transform.*set)(Vector3(value)); }};
}

}  // namespace

MotionProperty MotionProperty::Only(int index) const {
    // Copies the whole property into the lambdas, because callers make it as a temporary that is
    // gone before the motion plays.
    const auto readOne = [whole = *this, index] { return Vector4(whole.read()[index], 0.0f, 0.0f, 0.0f); };
    const auto writeOne = [whole = *this, index](Vector4 value) {
        Vector4 changed = whole.read();
        changed[index] = value.x;
        whole.write(changed);
    };
    return {target, readOne, writeOne};
}

MotionProperty MotionProperty::Position(Transform& transform) {
    return VectorOf(transform, &Transform::Position, &Transform::SetPosition);
}

MotionProperty MotionProperty::LocalPosition(Transform& transform) {
    return VectorOf(transform, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

MotionProperty MotionProperty::LocalAngles(Transform& transform) {
    return VectorOf(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
}

MotionProperty MotionProperty::LocalScale(Transform& transform) {
    return VectorOf(transform, &Transform::LocalScale, &Transform::SetLocalScale);
}

MotionProperty MotionProperty::AnchoredPosition(RectTransform& rect) {
    return {rect, [&rect] { return Vector4(rect.AnchoredPosition(), 0.0f, 0.0f); },
            [&rect](Vector4 value) { rect.SetAnchoredPosition(Vector2(value)); }};
}

float PropertyTrack::Begin() {
    // The start must be read first, since ValueAt builds on it. The distance matters only to
    // speed-based motions.
    start = property.read();
    return glm::distance(start, ValueAt(1.0f));
}

void PropertyTrack::Apply(float progress) {
    const Vector4 value = ValueAt(progress);
    property.write(isSnapping ? glm::round(value) : value);
}
