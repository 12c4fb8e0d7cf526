#pragma once

#include "engine/physics/collider.h"

// A collider on a canvas: it is held in the world's x-y plane, whatever its object's z. It reports through the same
// OnTriggerEnter, Stay and Exit as any other.
class Collider2D : public Collider {
public:
    bool IsFlat() const final { return true; }
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 boxSize = Vector2(1.0f), Vector2 offset = Vector2(0.0f));

private:
    WorldShape ScaledShape(Vector3 scale) const override;

    Vector2 size;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float circleRadius = 0.5f, Vector2 offset = Vector2(0.0f));

private:
    WorldShape ScaledShape(Vector3 scale) const override;

    float radius;
};

// A body on a canvas, which goes where it is told and keeps its z.
class Rigidbody2D : public Component {
public:
    Vector2 Position() const;  // in the world
    void MovePosition(Vector2 position);
};
