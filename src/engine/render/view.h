#pragma once

#include <array>

#include "engine/scene/bounds.h"

// What a camera sees at one moment.
struct View {
    View(const Matrix4& view, const Matrix4& projection);

    // Whether any of a box in world space can be inside the picture.
    bool Sees(const Bounds& bounds) const;
    // About how much of the picture's height a thing of `size` units at `center` takes up.
    float ShareOfHeight(Vector3 center, float size) const;

    Matrix4 viewProjection;  // world to clip space
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;

private:
    std::array<Vector4, 6> planes;
    float heightScale;  // the projection's; it is divided by the distance where there is perspective
    bool perspective;
};
