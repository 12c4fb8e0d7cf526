/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle
 * around the pivot. The setters store their values and end in Resolve, which reads the parent's
 * rectangle and hands a changed one on to the layout and the child rectangles. A position set
 * through the plain transform goes the other way, through OnLocalPositionSet. While screenSize is
 * set, the screen decides size and position instead of the anchors.
 */
#include "engine/canvas/rect_transform.h"

#include <limits>
#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    Resolve();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    // Resolve rewrites x and y but keeps the z that it finds, so the new z has to be stored first.
    StoreLocalPosition({Vector2(LocalPosition()), value.z});
    SetAnchoredPosition(Vector2(value));
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Resolve();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // The inverse of OffsetMin. Offsets of 10 and -10 give a size delta of -20 and, with the pivot
    // at 0.5, a position of 10 - 10 = 0.
    anchoredPosition = min + sizeDelta * pivot;
    Resolve();
}

void RectTransform::SetSize(Axis axis, float size) {
    // In a parent 400 wide with anchors at 0 and 1, a width of 300 needs a delta of 300 - 400 =
    // -100.
    sizeDelta[axis] = size - ParentArea().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    Resolve();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? kHorizontal : kVertical;
    const bool isFarEdge = edge == Edge::Right || edge == Edge::Top;
    anchorMin[axis] = anchorMax[axis] = isFarEdge ? 1.0f : 0.0f;
    sizeDelta[axis] = size;
    // The position is that of the pivot, and y points up, so it is negative from the top. An inset
    // of 10 and a size of 100 with the pivot at 0.5 give 60 from the left and -60 from the top.
    anchoredPosition[axis] = isFarEdge ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
    Resolve();
}

void RectTransform::Stretch(float margin) {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    SetOffsets(Vector2(margin), Vector2(-margin));
}

void RectTransform::Pin(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    SetSizeDelta(size);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {TransformPoint({min, 0.0f}), TransformPoint({min.x, max.y, 0.0f}), TransformPoint({max, 0.0f}),
            TransformPoint({max.x, min.y, 0.0f})};
}

Rect RectTransform::BoundsIn(const Transform& space) const {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    // Any corner of a turned rectangle can be the outermost one, so two opposite corners would not
    // do.
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point(space.InverseTransformPoint(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0.0f}, kForward};

    // Solves position + x * right + y * up = origin + distance * direction.
    const Matrix4& toWorld = LocalToWorld();
    // The columns belong to the unknowns x, y and distance. The determinant vanishes when the ray
    // runs along the plane or an axis is scaled to zero, and there is then no single solution.
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    const Vector3 solution = glm::inverse(axes) * (ray.origin - Position());
    // Without a camera the distance may be negative, so a rectangle on either side of the plane z
    // = 0 is found.
    if (camera && solution.z < 0.0f) return std::nullopt;
    return Vector2(solution);
}

void RectTransform::OnLocalPositionSet() {
    // Keeps the anchored position in step, or the next Resolve would move the object back.
    if (!screenSize) anchoredPosition = Vector2(LocalPosition()) - AnchorPoint(ParentArea());
}

void RectTransform::OnParentChanged() {
    if (attached.canvas) attached.canvas->FitScreen();
    Resolve();
}

void RectTransform::OnChildrenChanged() {
    if (attached.layoutGroup.GetHandle().IsAlive()) Layout::MarkDirty(*this);
}

void RectTransform::FillScreen(float scaleFactor) {
    const Vector2 size = Screen::Size() / scaleFactor;
    // Resolve must see the new screenSize, or it would place the root by its anchors. The first
    // call always resolves, since an empty optional equals no size.
    if (std::exchange(screenSize, size) != size) Resolve();
    SetLocalScale(scaleFactor);
    // At a scale factor of 2, a screen 1920 wide gives a rectangle of 960 that is scaled back to
    // 1920. Putting the pivot at its share of the screen brings the lower left corner to (0, 0).
    SetPosition({Screen::Size() * pivot, 0.0f});
}

void RectTransform::LeaveScreen() {
    // A rectangle that did not fill the screen returns here and keeps its own scale.
    if (!std::exchange(screenSize, std::nullopt)) return;
    SetLocalScale(1.0f);
    Resolve();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parentRect = ParentRect();
    return parentRect ? parentRect->rect : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parentArea) const {
    // The pivot also picks the point between the anchors. In a parent from -200 to 200 with
    // anchors at 0 and 1, a pivot of 0.25 gives -200 + 400 * 0.25 = -100.
    return parentArea.Min() + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Resolve() {
    const Rect parentArea = ParentArea();
    if (!screenSize) StoreLocalPosition({AnchorPoint(parentArea) + anchoredPosition, LocalPosition().z});

    const Vector2 size = screenSize.value_or(parentArea.Size() * (anchorMax - anchorMin) + sizeDelta);
    const Rect resolved{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The rectangle is relative to the pivot, so a mere move leaves it equal and ends here, after
    // the position was stored. The children depend on nothing else of their parent, so they need
    // no new values.
    if (std::exchange(rect, resolved) == resolved) return;

    Layout::MarkDirty(*this);
    for (Transform* child : Children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->Resolve();
    }
}

RectTransform& RectOf(const Object& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (!rect) throw std::logic_error("'" + object.Name() + "' has to be made with Object::Create<RectTransform>.");
    return *rect;
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.GetObject());
}

void MarkAsControl(Component& control) {
    // Unlike RectOf, this passes over an object with a plain transform without an error.
    if (auto* rect = dynamic_cast<RectTransform*>(&control.GetTransform())) rect->attached.control = &control;
}
