/*
 * Keeps a list of the enabled cameras and converts points between the world, the viewport and the
 * screen. Conversions between world and screen pass through viewport fractions, and only the
 * viewport step depends on the projection, through the half extents of the view at the point's
 * depth. The z of a point is carried along unchanged, so that a conversion can be undone.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace {

// Never freed: cameras leave it while the program ends.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera* Camera::Main() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    // Taken out wherever it stands: when the main camera goes, the one enabled last among the rest
    // takes over.
    std::erase(Enabled(), this);
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement: a point is first moved by minus the position, then
    // turned back by the conjugate rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfExtentsAt(nearClipPlane);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, Aspect(), nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // At 60 degrees and a distance of 10 this is 10 * tan(30°) = 5.77. An orthographic view has
    // the same height at every distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegreesToRadians / 2.0f);
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vector2 half = HalfExtentsAt(seen.z);
    // A point in the camera's own plane has no place in the picture.
    if (half.y == 0.0f) return {0.0f, 0.0f, seen.z};
    // The centre, 0, becomes 0.5 and the right or top edge, 1, becomes 1. Behind a perspective
    // camera the extents are negative, so the point comes out mirrored, with a z below 0.
    return {Vector2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(seen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    return {Vector2(point) / Screen::Size(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return {Vector2(point) * Screen::Size(), point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    // Taking the same pixel at two depths serves both projections: orthographic rays come out
    // parallel, perspective ones fan out.
    return {origin, Normalized(ScreenToWorldPoint({point, farClipPlane}) - origin)};
}
