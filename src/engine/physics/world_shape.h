#pragma once

#include "engine/scene/bounds.h"

// A collider as it stands in the world, with its scale applied: a core, grown on all sides by a radius. A box is all
// core, a sphere all radius, and a capsule's core is a line along its own y.
struct WorldShape {
    enum class Kind { None, Box, Sphere, Capsule };  // None has collapsed to nothing and meets nothing

    Kind kind = Kind::None;
    Vector3 center = kZero;
    Quaternion rotation = kNoRotation;
    Vector3 halfCore = kZero;
    float radius = 0.0f;

    static WorldShape Sphere(Vector3 center, float radius) {
        return {.kind = Kind::Sphere, .center = center, .radius = radius};
    }

    bool operator==(const WorldShape&) const = default;

    bool IsEmpty() const { return kind == Kind::None; }
    // Half the width at its narrowest.
    float HalfThickness() const { return radius + glm::min(halfCore.x, glm::min(halfCore.y, halfCore.z)); }
    Bounds GetBounds() const;
    // The point of the shape that lies farthest along a direction of length 1.
    Vector3 FarthestPoint(Vector3 direction) const;
};
