#pragma once

// Private to the physics sources: it includes the library.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/layers.h"

class Collider;

// The library's world, with copies of the solid colliders that the free bodies in it can run into. The copies are
// brought up to date only when it steps.
class DynamicsWorld {
public:
    DynamicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return world; }

    // One physics step, among the colliders of these layers.
    void Step(LayerMask metLayers);

private:
    // One collider's copy. It is replaced when the collider changes.
    class Solid {
    public:
        Solid(btCollisionWorld& owner, const Collider& collider);
        Solid(const Solid&) = delete;
        Solid& operator=(const Solid&) = delete;
        ~Solid();

        bool Matches(const Collider& collider) const;

        bool isWanted = true;

    private:
        btCollisionWorld& world;
        WorldShape source;
        int layer;
        BulletShape shape;
        btCollisionObject object;
    };

    void CopySolids(LayerMask layers);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    // Unlike the library's tree, this kind finds its pairs in an order that does not depend on addresses.
    btAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::map<std::uint64_t, std::unique_ptr<Solid>> solids;  // by the collider's serial
};
