#pragma once

#include "engine/scene/maths.h"

// An upright box in the world.
struct Bounds {
    Vector3 min = kZero;
    Vector3 max = kZero;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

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

    bool IsEmpty() const { return kind == Kind::None; }
    Bounds GetBounds() const;
    // The point of the shape that lies farthest along a direction of length 1.
    Vector3 FarthestPoint(Vector3 direction) const;
};
