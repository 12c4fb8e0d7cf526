#pragma once

#include <limits>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

// Where a rectangle in the space of `rect`, of the interface or of a world-space canvas, is drawn on the screen, in
// pixels.
inline Rect OnScreen(const RectTransform& rect, Rect local) {
    const Camera& camera = *Camera::Main();
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2 corner :
         {local.Min(), local.Max(), Vector2(local.x, local.Max().y), Vector2(local.Max().x, local.y)}) {
        const Vector3 point = camera.WorldToScreenPoint(rect.TransformPoint(Vector3(corner, 0.0f)));
        low = glm::min(low, Vector2(point));
        high = glm::max(high, Vector2(point));
    }
    return Rect::FromCorners(low, high);
}

inline Rect OnScreen(const RectTransform& rect) {
    return OnScreen(rect, rect.GetRect());
}
