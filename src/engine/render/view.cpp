/*
 * Derives a camera's axes, position and six frustum planes from its matrices, for culling boxes
 * and estimating sizes on screen.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

View::View(const Matrix4& view, const Matrix4& projection)
    : viewProjection(projection * view),
      heightScale(std::abs(projection[1][1])),
      perspective(projection[2][3] != 0.0f) {
    const Matrix4 toWorld = glm::inverse(view);
    right = Vector3(toWorld[0]);
    up = Vector3(toWorld[1]);
    forward = Vector3(toWorld[2]);
    position = Vector3(toWorld[3]);

    const Matrix4 rows = glm::transpose(viewProjection);
    // Clip space keeps x, y and z between -w and w; each plane is one of those six limits,
    // positive inside.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
    return std::all_of(planes.begin(), planes.end(), [&bounds](const Vector4& plane) {
        const Vector3 normal(plane);
        // Tests the box's farthest corner along the normal, so a box is rejected only when wholly
        // outside one plane.
        return glm::dot(normal, bounds.Center()) + glm::dot(glm::abs(normal), bounds.Extents()) + plane.w >= 0.0f;
    });
}

float View::ShareOfHeight(Vector3 center, float size) const {
    if (!perspective) {
        return size * heightScale / 2.0f;
    }
    const float distance = glm::dot(center - position, forward);
    // With a height scale of 1, size 2 at distance 10 gives 0.1.
    return distance <= size ? 1.0f : size * heightScale / (2.0f * distance);
}
