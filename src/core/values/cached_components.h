/*
 * Declares value types that keep settings apart from the component they came from. A snapshot
 * holds no link to its source, so later changes there go unseen until Cache runs again, and one
 * snapshot can be applied repeatedly or to another component. Apply does not check for an earlier
 * Cache; without one it writes the defaults below.
 */
#pragma once

// Snapshots of a component's settings: Cache copies them from a component, and Apply writes them back.

#include "engine/scene/maths.h"

// Declarations are enough here, since the components appear only as references.
class BoxCollider;
class CapsuleCollider;
class Collider;
class RectTransform;
class SphereCollider;
class Transform;

namespace Corvane {

class CachedTransform {
public:
    void Cache(const Transform& transform);
    void Apply(Transform& transform) const;

    Vector3 Position() const { return position; }
    Quaternion Rotation() const { return rotation; }
    Vector3 LocalScale() const { return localScale; }

private:
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
    Vector3 localScale = kOne;
};

// All defaults are zero, the pivot included.
class CachedRectTransform {
public:
    void Cache(const RectTransform& rect);
    void Apply(RectTransform& rect) const;

    Vector2 Pivot() const { return pivot; }
    Vector2 OffsetMin() const { return offsetMin; }
    Vector2 OffsetMax() const { return offsetMax; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }

private:
    Vector2 pivot{0.0f};
    Vector2 offsetMin{0.0f};
    Vector2 offsetMax{0.0f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{0.0f};
};

// What the snapshots of all colliders hold.
class CachedCollider {
public:
    bool IsTrigger() const { return isTrigger; }
    Vector3 Center() const { return center; }

protected:
    // Protected and not virtual: callers go through a shape's own pair, which hides these two.
    // Taken alone, they would leave out the size, radius or height.
    void Cache(const Collider& collider);
    void Apply(Collider& collider) const;

private:
    bool isTrigger = false;
    Vector3 center = kZero;
};

class CachedBoxCollider : public CachedCollider {
public:
    void Cache(const BoxCollider& collider);
    void Apply(BoxCollider& collider) const;

    Vector3 Size() const { return size; }

private:
    Vector3 size = kOne;
};

// The radius starts at 0, unlike the box's size of one, so applying a snapshot that was never
// filled sets a radius of 0.
class CachedSphereCollider : public CachedCollider {
public:
    void Cache(const SphereCollider& collider);
    void Apply(SphereCollider& collider) const;

    float Radius() const { return radius; }

private:
    float radius = 0.0f;
};

class CachedCapsuleCollider : public CachedCollider {
public:
    void Cache(const CapsuleCollider& collider);
    void Apply(CapsuleCollider& collider) const;

    float Radius() const { return radius; }
    float Height() const { return height; }

private:
    float radius = 0.0f;
    float height = 0.0f;
};

}  // namespace Corvane
