#pragma once

#include <span>

#include "engine/scene/maths.h"

namespace Corvane {

// Points on Bezier curves. `t` is clamped to the range from 0 to 1.
class Bezier {
public:
    static Vector3 EvaluateQuadratic(Vector3 a, Vector3 b, Vector3 c, float t) {
        return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
    }

    static Vector3 EvaluateCubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
        return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
    }

    // Halfway between the length of the chord and that of the control polygon.
    static float AproximateLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
        return (Distance(p3, p0) + Distance(p1, p0) + Distance(p2, p1) + Distance(p3, p2)) / 2.0f;
    }

    // Of the first four points; 0 when there are fewer.
    static float AproximateLength(std::span<const Vector3> points) {
        return points.size() < 4 ? 0.0f : AproximateLength(points[0], points[1], points[2], points[3]);
    }
};

}  // namespace Corvane
