/*
 * Gives the flat colliders their world shapes under their object's scale, and lets a 2D body move
 * by writing its transform directly.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

BoxCollider2D::BoxCollider2D(Vector2 boxSize, Vector2 offset) : size(boxSize) {
    SetCenter(Vector3(offset, 0.0f));
}

WorldShape BoxCollider2D::ScaledShape(Vector3 scale) const {
    const Vector2 half = glm::abs(size) * Vector2(scale) * 0.5f;
    // The depth is the smaller half side: a 2 by 1 box at scale 3 gets halves of 3, 1.5 and 1.5.
    return {.kind = WorldShape::Kind::Box, .halfCore = Vector3(half, std::min(half.x, half.y))};
}

CircleCollider2D::CircleCollider2D(float circleRadius, Vector2 offset) : radius(circleRadius) {
    SetCenter(Vector3(offset, 0.0f));
}

WorldShape CircleCollider2D::ScaledShape(Vector3 scale) const {
    // Under an uneven scale it stays round, sized by the larger axis.
    return WorldShape::Sphere(kZero, std::abs(radius) * std::max(scale.x, scale.y));
}

Vector2 Rigidbody2D::Position() const {
    return {GetTransform().Position()};
}

void Rigidbody2D::MovePosition(Vector2 position) {
    const Vector3 target(position, GetTransform().Position().z);
    if (IsFinite(target)) GetTransform().SetPosition(target);
}
