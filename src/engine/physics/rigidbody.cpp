/*
 * Holds the motion that the game asks of a body until the physics step reads it: the setters
 * replace velocities, forces add up, and each accepted change wakes the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    // Cleared both ways, so a body that is let go starts from rest.
    Halt();
    WakeUp();
    Simulation::KinematicChanged(*this);
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (isKinematic || !IsFinite(value)) return;
    velocity = value;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (isKinematic || !IsFinite(value)) return;
    angularVelocity = value;
    WakeUp();
}

void Rigidbody::AddForce(Vector3 force) {
    if (isKinematic || !IsFinite(force)) return;
    pendingForce += force;
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, Vector3 point, float radius) {
    const Collider* collider = GetComponent<Collider>();
    const Vector3 away = (collider ? collider->Shape().center : GetTransform().Position()) - point;
    // Falls off in a straight line: with a radius of 10, a body 4 away gets 0.6 of the force.
    const float share = radius > 0.0f ? Clamp01(1.0f - Length(away) / radius) : 1.0f;
    const Vector3 direction = Normalized(away);
    // A blast at the very centre has no direction, so it pushes up.
    AddForce((direction == kZero ? kUp : direction) * force * share);
}

void Rigidbody::Sleep() {
    Halt();
    isSleeping = true;
}

void Rigidbody::OnEnable() {
    WakeUp();
    Simulation::Add(*this);
}

void Rigidbody::OnDisable() {
    Halt();
    Simulation::Remove(*this);
}

void Rigidbody::Halt() {
    velocity = kZero;
    angularVelocity = kZero;
    pendingForce = kZero;
}
