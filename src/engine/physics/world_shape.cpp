/*
 * Both functions work on the rotated core alone and add the radius last, since a rotation cannot
 * change it.
 */
#include "engine/physics/world_shape.h"

Bounds WorldShape::GetBounds() const {
    Vector3 reach(radius);
    if (kind != Kind::Sphere) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfCore[axis];
    }
    return {center - reach, center + reach};
}

Vector3 WorldShape::FarthestPoint(Vector3 direction) const {
    // A component of 0 has sign 0, which picks the middle of an edge or face whose points all lie
    // equally far.
    const Vector3 corner = glm::sign(glm::conjugate(rotation) * direction) * halfCore;
    return center + rotation * corner + direction * radius;
}
