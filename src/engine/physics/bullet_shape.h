/*
 * Converts positions, rotations and shapes between the engine's types and Bullet's. A BulletShape
 * holds only a shape's size, so a collision object also needs the transform from PoseOf to stand
 * in the right place.
 */
#pragma once

// Private to the physics sources: it includes the library.

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

#include "engine/physics/world_shape.h"

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// The engine's quaternion takes w first, Bullet's takes it last.
inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline btTransform PoseOf(const WorldShape& shape) {
    return ToBullet(shape.center, shape.rotation);
}

// The library's form of a shape's size; an empty shape gives a point. It allocates nothing, so a test makes its own.
class BulletShape {
public:
    explicit BulletShape(const WorldShape& shape) {
        if (shape.kind == WorldShape::Kind::Box) {
            convex = &storage.emplace<btBoxShape>(ToBullet(shape.halfCore));
        } else if (shape.kind == WorldShape::Kind::Capsule) {
            // Bullet wants the distance between the centres of the caps, not the full height:
            // halfCore.y 0.5 and radius 0.5 pass 1.0 here and make 2.0 from tip to tip.
            convex = &storage.emplace<btCapsuleShape>(shape.radius, shape.halfCore.y * 2.0f);
        } else {
            convex = &storage.emplace<btSphereShape>(shape.radius);
        }
    }

    // `convex` points into this object's own `storage`, so a copied pointer would refer to the
    // source's storage.
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btConvexShape* Get() const { return convex; }

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btSphereShape> storage;
    btConvexShape* convex = nullptr;
};
