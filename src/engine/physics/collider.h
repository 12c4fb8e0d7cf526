#pragma once

#include <optional>

#include "engine/physics/world_shape.h"
#include "engine/scene/object.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point = kZero;
    Vector3 normal = kUp;
    float distance = 0.0f;
};

// The volume that an object takes up. It follows the object's transform and is on the object's layer; moving, scaling,
// enabling and disabling it are all cheap, and it needs no Rigidbody.
//
// When two colliders overlap, their layers meet and at least one is a trigger, the enabled components of both objects
// hear OnTriggerEnter, then OnTriggerStay at every later physics step, and OnTriggerExit once they are apart. A
// collider that is disabled or destroyed leaves without an exit; enabled again, it enters anew. What moves fast is
// tested along its whole way, and meets things in the order it reached them.
class Collider : public Component {
public:
    // A trigger reports what it overlaps and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }

    Vector3 Center() const { return center; }  // in the object's own space, like all sizes
    void SetCenter(Vector3 value);

    // True for the 2D kinds, which meet only each other and which rays and overlaps pass by.
    virtual bool IsFlat() const { return false; }

    const WorldShape& Shape() const;
    const Bounds& GetBounds() const;

    // A ray against this collider alone. It misses a collider that is off, or that it starts in.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    // The point of the collider nearest to `point`; the point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnWorldPoseStale() final;

protected:
    // The shape at the origin, for the object's world scale (never negative).
    virtual WorldShape ScaledShape(Vector3 scale) const = 0;
    void Reshape();

private:
    friend class ColliderList;

    bool isTrigger = false;
    Vector3 center = kZero;
    std::size_t listIndex = 0;

    mutable bool isShapeStale = true;
    mutable std::uint32_t shapeVersion = 0;
    mutable WorldShape shape;
    mutable Bounds bounds;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 boxSize = kOne, Vector3 boxCenter = kZero);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    WorldShape ScaledShape(Vector3 scale) const override;

    Vector3 size;
};

// It stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vector3 sphereCenter = kZero);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    WorldShape ScaledShape(Vector3 scale) const override;

    float radius;
};

// It stands along the object's y. The height runs from tip to tip.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2.0f, Vector3 capsuleCenter = kZero);

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);

private:
    WorldShape ScaledShape(Vector3 scale) const override;

    float radius;
    float height;
};
