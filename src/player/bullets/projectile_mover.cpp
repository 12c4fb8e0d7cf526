/*
 * Pushes a projectile forward through its Rigidbody and spawns effects at its start and on its
 * hit. OnStart also schedules its destruction, and OnTriggerEnter brings that forward when an
 * enemy is touched.
 */
#include "player/bullets/projectile_mover.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/common/physics_helper.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kLifetime = 5.0f;  // seconds

void DestroyAfter(Object& object, float seconds) {
    // A Ref is captured because the object may be destroyed before the time is up.
    object.GetTransform().CallAfter(seconds, {&object, [doomed = Ref<Object>(object)] { Destroy(doomed.Get()); }});
}

void SpawnEffect(const ObjectTemplate& effect, Vector3 position, Quaternion rotation) {
    if (!effect) return;

    Object& copy = effect.Instantiate(position, rotation);
    const auto* particles = copy.GetComponentInChildren<ParticleSystem>();
    DestroyAfter(copy, particles ? particles->Duration() : kLifetime);
}

}  // namespace

void ProjectileMover::OnStart() {
    body = GetComponent<Rigidbody>();
    SpawnEffect(flash, GetTransform().Position(), LookRotation(GetTransform().Forward()));
    DestroyAfter(GetObject(), kLifetime);
}

void ProjectileMover::OnPhysicsStep() {
    // A speed of zero leaves the body's velocity as it is and does not stop it.
    if (body && speed != 0.0f) body->SetVelocity(GetTransform().Forward() * speed);
}

void ProjectileMover::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag(PhysicsHelper::TAG_ENEMY)) return;

    const Vector3 contact = other.ClosestPoint(GetTransform().Position());
    const Vector3 normal = Normalized(contact - other.GetBounds().Center());
    Quaternion rotation = rotationOffset == kZero ? LookRotation(normal) : Euler(rotationOffset);
    // This setting wins over rotationOffset, and turns the effect to face back along the flight.
    if (UseFirePointRotation) rotation = GetTransform().Rotation() * AngleAxis(180.0f, kUp);
    SpawnEffect(hit, contact + normal * hitOffset, rotation);

    // Children are released before the projectile is destroyed, or they would go with it.
    for (Object* child : Detached) {
        if (child) child->GetTransform().SetParent(nullptr);
    }
    Destroy(GetObject());
}

}  // namespace Corvane::Brakkan
