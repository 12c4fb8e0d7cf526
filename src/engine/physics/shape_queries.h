#pragma once

#include <optional>

#include "engine/physics/world_shape.h"

// Where a moving shape first touches another.
struct ShapeHit {
    float fraction = 0.0f;  // of the way, from 0 to 1
    Vector3 normal = kUp;   // of the surface that was hit
};

// Exact tests between shapes, all of which must not be empty. Rule out far pairs by their bounds first.
class ShapeQueries {
public:
    static bool Overlap(const WorldShape& a, const WorldShape& b);

    // Moves `moving` by `motion` without turning it. Shapes that overlap to begin with touch at 0.
    static std::optional<ShapeHit> Sweep(const WorldShape& moving, Vector3 motion, const WorldShape& still);

    // A line that starts inside the shape misses it.
    static std::optional<ShapeHit> CastLine(Vector3 from, Vector3 to, const WorldShape& shape);

    static Vector3 ClosestPoint(const WorldShape& shape, Vector3 point);
};
