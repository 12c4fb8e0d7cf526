/*
 * Turns a collider's size and centre into a world-space shape, and answers rays and nearest-point
 * queries against it. Shape() rebuilds its cached result only when a setter has called Reshape()
 * or the transform's version has changed. The derived kinds supply a scaled shape at the origin;
 * Shape() then places it, flattens the 2D kinds and empties what has no volume. An enabled
 * collider is also in ColliderList, which hears of the same changes and refreshes its box later.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_list.h"
#include "engine/physics/shape_queries.h"
#include "engine/physics/simulation.h"

namespace {

constexpr float kSmallestSize = 0.0001f;

// Lays the shape into the x-y plane, keeping only its turn about z.
void Flatten(WorldShape& shape) {
    // The angle is read from where the shape's right axis ends up: a turn of 30 degrees about z
    // takes it to about (0.87, 0.5), and atan2 gives 30 back.
    const Vector3 right = shape.rotation * kRight;
    shape.rotation = AngleAxis(std::atan2(right.y, right.x) * kRadiansToDegrees, kForward);
    shape.center.z = 0.0f;
}

// The largest reach alone decides, so a box with one side of zero still counts. A box of size zero
// is raised to kSmallestSize on all sides and fails the strict comparison.
bool HasVolume(const WorldShape& shape) {
    const Vector3 reach = shape.halfCore + shape.radius;
    const bool isFinite = IsFinite(reach) && IsFinite(shape.center) && std::isfinite(shape.rotation.w);
    return isFinite && std::max({reach.x, reach.y, reach.z}) > kSmallestSize;
}

}  // namespace

void Collider::SetCenter(Vector3 value) {
    center = value;
    Reshape();
}

const WorldShape& Collider::Shape() const {
    const Transform& transform = GetTransform();
    const std::uint32_t version = transform.WorldVersion();
    if (!isShapeStale && version == shapeVersion) return shape;
    isShapeStale = false;
    shapeVersion = version;

    shape = ScaledShape(glm::abs(transform.WorldScale()));
    shape.center = transform.TransformPoint(center);
    shape.rotation = transform.Rotation();
    if (IsFlat()) Flatten(shape);
    if (!HasVolume(shape)) shape = {.center = IsFinite(shape.center) ? shape.center : kZero};
    // Taken last, so that the bounds fit a flattened or emptied shape too.
    bounds = shape.GetBounds();
    return shape;
}

const Bounds& Collider::GetBounds() const {
    Shape();
    return bounds;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled() || Shape().IsEmpty()) return std::nullopt;

    // A ray that ends just behind the collider keeps its precision, however long it was.
    const Vector3 direction = Normalized(ray.direction);
    // The collider lies wholly within this sum: from 10 units away, with a bounds diagonal of 2,
    // even an endless ray is cut to 12. The hit's fraction is of this length, not of maxDistance.
    const float length = std::min(maxDistance, Distance(ray.origin, shape.center) + Length(bounds.Size()));
    const Vector3 end = ray.origin + direction * length;
    if (direction == kZero || length <= 0.0f || !IsFinite(end)) return std::nullopt;

    const std::optional<ShapeHit> hit = ShapeQueries::CastLine(ray.origin, end, shape);
    if (!hit) return std::nullopt;
    const float distance = hit->fraction * length;
    return RaycastHit{this, ray.origin + direction * distance, hit->normal, distance};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    if (Shape().IsEmpty() || !IsFinite(point)) return shape.center;
    return ShapeQueries::ClosestPoint(shape, point);
}

void Collider::OnEnable() {
    Simulation::Start();
    ColliderList::Add(*this);
    GetTransform().Watch(*this);
}

void Collider::OnDisable() {
    GetTransform().Unwatch(*this);
    ColliderList::Remove(*this);
}

// The shape needs no flag here, because Shape() compares the transform's version; only the list's
// box has to be marked.
void Collider::OnWorldPoseStale() {
    ColliderList::Reshaped(*this);
}

void Collider::Reshape() {
    isShapeStale = true;
    ColliderList::Reshaped(*this);
}

BoxCollider::BoxCollider(Vector3 boxSize, Vector3 boxCenter) : size(boxSize) {
    SetCenter(boxCenter);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    Reshape();
}

WorldShape BoxCollider::ScaledShape(Vector3 scale) const {
    return {.kind = WorldShape::Kind::Box, .halfCore = glm::max(glm::abs(size) * scale * 0.5f, kSmallestSize)};
}

SphereCollider::SphereCollider(float sphereRadius, Vector3 sphereCenter) : radius(sphereRadius) {
    SetCenter(sphereCenter);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

WorldShape SphereCollider::ScaledShape(Vector3 scale) const {
    return WorldShape::Sphere(kZero, std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider::CapsuleCollider(float capsuleRadius, float capsuleHeight, Vector3 capsuleCenter)
    : radius(capsuleRadius), height(capsuleHeight) {
    SetCenter(capsuleCenter);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Reshape();
}

WorldShape CapsuleCollider::ScaledShape(Vector3 scale) const {
    const float scaledRadius = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the height less one cap: radius 0.5 and height 2 leave 0.5. At an x scale of 2 the
    // radius becomes 1, nothing is left, and the capsule turns into a sphere.
    const float halfLine = height * scale.y * 0.5f - scaledRadius;
    if (halfLine <= 0.0f) return WorldShape::Sphere(kZero, scaledRadius);
    return {.kind = WorldShape::Kind::Capsule, .halfCore = kUp * halfLine, .radius = scaledRadius};
}
