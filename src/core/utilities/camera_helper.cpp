/*
 * Answers questions about the view from one shared camera link, asking the camera afresh at each
 * call, so a moved or resized view needs no update here.
 */
#include "core/utilities/camera_helper.h"

#include "engine/render/camera.h"

namespace Helper {

Ref<Camera> CameraHelper::GetCamera() {
    static Ref<Camera> camera;
    if (!camera) camera = Camera::Main();
    return camera;
}

Vector3 CameraHelper::OnNearPlane(Vector2 viewportPoint) {
    return GetCamera()->ViewportToWorldPoint({viewportPoint, GetCamera()->nearClipPlane});
}

float CameraHelper::GetHeight() {
    // The orthographic size is half the height: a size of 5 gives 10, and an aspect of 0.5 then
    // makes the width 5.
    return 2.0f * GetCamera()->orthographicSize;
}

float CameraHelper::GetWidth() {
    return GetHeight() * GetCamera()->Aspect();
}

bool CameraHelper::WorldPointInsideCameraView(Vector2 point) {
    // Two opposite corners describe the view only while its edges run along the world's x and y
    // axes.
    const Vector3 min = GetCamera()->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 max = GetCamera()->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool CameraHelper::ObjectInsideCameraView(Vector2 point) {
    const Vector3 seen = GetCamera()->WorldToViewportPoint({point, 0.0f});
    return seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f;
}

}  // namespace Helper
