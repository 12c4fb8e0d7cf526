#pragma once

#include "engine/scene/object.h"

// Lets its object fall, bounce and be pushed. Its shape is the object's first enabled collider that is no trigger, and
// it is stopped by the other such colliders whose layers it meets.
//
// A kinematic body is moved only by its transform: it has no velocity and forces do nothing to it.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    float gravityScale = 1.0f;    // times 9.81 units a second squared
    float drag = 0.0f;            // the share of its velocity lost in a second, 0 to 1
    float angularDrag = 0.05f;    // the same for its spin
    float friction = 0.6f;        // 0 slides for ever
    float bounciness = 0.0f;      // 0 to 1
    float maxPushSpeed = 100.0f;  // units a second: the most that the forces of one step can add
    float pushLift = 0.0f;        // the share of that added speed which it gains upwards as well

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    void SetAngularVelocity(Vector3 value);  // radians a second, about the world's axes

    // A force acts for the next physics step only.
    void AddForce(Vector3 force);
    // Pushes away from `point`, with a force that falls to nothing at `radius` (0 for no limit).
    void AddExplosionForce(float force, Vector3 point, float radius);

    // A body also falls asleep by coming to rest, and wakes when it is pushed or moved.
    bool IsSleeping() const { return isSleeping; }
    void Sleep();
    void WakeUp() { isSleeping = false; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class SimulatedBody;

    void Halt();

    bool isKinematic = false;
    bool isSleeping = false;
    Vector3 velocity = kZero;
    Vector3 angularVelocity = kZero;
    Vector3 pendingForce = kZero;
};

// Hangs this object's Rigidbody on another, at this object's origin, while both are free to move. The limits count
// from the pose that the two were let go in, so a figure falls out of any animation without a jerk.
class RagdollJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    float swingLimit = 50.0f;  // degrees that the limb may lean
    float twistLimit = 20.0f;  // degrees that it may turn about its own length
};
