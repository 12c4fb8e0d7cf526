#pragma once

#include <span>

#include "engine/scene/maths.h"

// An upright box in the world.
struct Bounds {
    Vector3 min = kZero;
    Vector3 max = kZero;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    // An empty box at the origin for no points.
    static Bounds Around(std::span<const Vector3> points) {
        Bounds bounds = points.empty() ? Bounds{} : Bounds{points[0], points[0]};
        for (const Vector3& point : points) bounds = bounds.Joined({point, point});
        return bounds;
    }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    // The upright box around this one as the matrix places it.
    Bounds Transformed(const Matrix4& matrix) const {
        const glm::mat3 spread(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        return FromCenter(Vector3(matrix * Vector4(Center(), 1.0f)), spread * Size());
    }

    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};
