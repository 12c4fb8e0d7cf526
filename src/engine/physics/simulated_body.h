#pragma once

// Private to the physics sources: it includes the library.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

// The library's side of a Rigidbody, for as long as that is free to move. It sits at the centre of the collider.
class SimulatedBody {
public:
    SimulatedBody(btDiscreteDynamicsWorld& owner, Rigidbody& source);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    // Takes over whatever the game has changed since the last step: shape, pose, velocity and forces.
    void ReadFromScene();
    void WriteToScene();

    // Makes the object's RagdollJoint, once the body that it hangs on is among the free ones.
    void LinkJoint(const std::vector<SimulatedBody*>& freeBodies);
    void UnlinkFrom(const SimulatedBody& leaving);

    bool IsAwake() const { return body.isActive(); }
    LayerMask MetLayers() const { return metLayers; }
    int HierarchyDepth() const;

private:
    WorldShape PresentShape() const;
    bool NeedsRefit(const WorldShape& present) const;
    void Refit(const WorldShape& present);
    void ReadMotion();
    void NotePose();
    void Unlink();

    btDiscreteDynamicsWorld& world;
    Rigidbody& rigidbody;
    btRigidBody body;

    // What the library's body was last made from.
    std::optional<BulletShape> shape;
    WorldShape fittedShape;
    float fittedMass = 0.0f;
    int fittedLayer = 0;
    LayerMask metLayers;

    // The object's pose as this class last left it; any other means that the game has moved it.
    Vector3 knownPosition = kZero;
    Quaternion knownRotation = kNoRotation;
    Vector3 centerOffset = kZero;  // from the object's origin, along its own axes

    Ref<RagdollJoint> joint;
    const SimulatedBody* anchor = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
};
