/*
 * Mirrors one free Rigidbody in the Bullet world. Before a step, ReadFromScene carries the scene's
 * shape, pose and motion over to the library's body, and LinkJoint ties it to the body it hangs
 * on; after the step, WriteToScene carries the result back. The pose noted at each exchange tells
 * the game's own moves from those of the simulation.
 */
#include "engine/physics/simulated_body.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"

namespace {

constexpr float kGravity = 9.81f;  // units a second squared
constexpr float kLightestMass = 0.001f;
constexpr float kSizeTolerance = 0.001f;
constexpr float kShapelessRadius = 0.5f;  // gives a body without a collider something to spin with

float MassOf(const Rigidbody& rigidbody) {
    return std::max(kLightestMass, rigidbody.mass);
}

}  // namespace

// The body joins the world only at its first Refit, once it has a shape. The joint is looked up
// here and not again.
SimulatedBody::SimulatedBody(btDiscreteDynamicsWorld& owner, Rigidbody& source)
    : world(owner), rigidbody(source), body(1.0f, nullptr, nullptr), joint(source.GetComponent<RagdollJoint>()) {}

SimulatedBody::~SimulatedBody() {
    // The constraint refers to the body, so it leaves the world first.
    Unlink();
    if (shape) world.removeRigidBody(&body);
}

void SimulatedBody::ReadFromScene() {
    const Transform& transform = rigidbody.GetTransform();
    const WorldShape present = PresentShape();
    const bool needsRefit = NeedsRefit(present);
    if (needsRefit || transform.Position() != knownPosition || transform.Rotation() != knownRotation) {
        // At the first read there is no shape yet, so a body that the game has put to sleep stays
        // asleep.
        if (shape) rigidbody.WakeUp();
        body.setCenterOfMassTransform(PoseOf(present));
        // Kept along the object's own axes, so that it turns with the body when WriteToScene takes
        // it off again.
        centerOffset = transform.InverseTransformDirection(present.center - transform.Position());
        NotePose();
    }
    // This goes before ReadMotion, which divides by the fitted mass, 0 until the first Refit.
    // Adding a body to the world also gives it the world's gravity, which ReadMotion then
    // replaces.
    if (needsRefit) Refit(present);
    ReadMotion();
}

void SimulatedBody::WriteToScene() {
    const btTransform& pose = body.getCenterOfMassTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    // With an offset of (0, 1, 0) and no turn, a body at (5, 3, 0) puts its object at (5, 2, 0).
    const Vector3 position = FromBullet(pose.getOrigin()) - rotation * centerOffset;
    if (!IsFinite(position)) return;

    rigidbody.GetTransform().SetPositionAndRotation(position, rotation);
    rigidbody.velocity = FromBullet(body.getLinearVelocity());
    rigidbody.angularVelocity = FromBullet(body.getAngularVelocity());
    rigidbody.isSleeping = !body.isActive();
    // Without this the next ReadFromScene would take the step's own move for one by the game, and
    // wake the body each time.
    NotePose();
}

// Called at every step, after all free bodies have read their poses. While the connected body is
// not free it does nothing, and tries again at the next step.
void SimulatedBody::LinkJoint(const std::vector<SimulatedBody*>& freeBodies) {
    if (!joint || !joint->IsEnabled()) return Unlink();
    if (constraint) return;
    const auto found = std::ranges::find_if(freeBodies, [this](const SimulatedBody* other) {
        return other != this && &other->rigidbody == joint->connectedBody.Get();
    });
    if (found == freeBodies.end()) return;

    // The cone opens along the joint's x, which runs down the limb.
    const Vector3 limb = Normalized(knownRotation * centerOffset);
    const btTransform frame = ToBullet(knownPosition, FromToRotation(kRight, limb == kZero ? kUp : limb));
    btRigidBody& other = (*found)->body;
    // One world frame, put into the space of each body, makes the present pose the zero that swing
    // and twist are measured from.
    constraint = std::make_unique<btConeTwistConstraint>(other, body, other.getWorldTransform().inverseTimes(frame),
                                                         body.getWorldTransform().inverseTimes(frame));
    const float swing = joint->swingLimit * kDegreesToRadians;
    constraint->setLimit(swing, swing, joint->twistLimit * kDegreesToRadians);
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    anchor = *found;
}

void SimulatedBody::UnlinkFrom(const SimulatedBody& leaving) {
    if (anchor == &leaving) Unlink();
}

int SimulatedBody::HierarchyDepth() const {
    int depth = 0;
    for (const Transform* above = rigidbody.GetTransform().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

WorldShape SimulatedBody::PresentShape() const {
    for (const auto& component : rigidbody.GetObject().Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->IsEnabled() || collider->IsTrigger() || collider->IsFlat()) continue;
        if (!collider->Shape().IsEmpty()) return collider->Shape();
    }
    const Transform& transform = rigidbody.GetTransform();
    return {.center = transform.Position(), .rotation = transform.Rotation(), .radius = kShapelessRadius};
}

bool SimulatedBody::NeedsRefit(const WorldShape& present) const {
    if (!shape || present.kind != fittedShape.kind) return true;
    if (MassOf(rigidbody) != fittedMass || rigidbody.GetObject().Layer() != fittedLayer) return true;
    // A radius that goes from 0.5 to 0.5005 is let be, and one that goes to 0.502 is refitted.
    // Rounding must not count as a change, since a refit also wakes the body.
    return Distance(present.halfCore, fittedShape.halfCore) + std::abs(present.radius - fittedShape.radius) >
           kSizeTolerance;
}

void SimulatedBody::Refit(const WorldShape& present) {
    // The world takes a body's layers only as it is added, so a change means taking it out and
    // adding it again. It must also be out before its old shape is destroyed below.
    if (shape) world.removeRigidBody(&body);
    fittedShape = present;
    fittedMass = MassOf(rigidbody);
    fittedLayer = rigidbody.GetObject().Layer();
    // With no layers to meet, a body without a shape still moves but collides with nothing.
    metLayers = present.IsEmpty() ? LayerMask() : Layers::MetBy(fittedLayer);

    btConvexShape* convex = shape.emplace(present).Get();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    convex->calculateLocalInertia(fittedMass, inertia);
    body.setCollisionShape(convex);
    body.setMassProps(fittedMass, inertia);
    // Setting the mass does not bring the inertia in world space up to date.
    body.updateInertiaTensor();
    // A body that moves farther in a step than it is thick is swept, so that it cannot pass through the floor.
    body.setCcdMotionThreshold(present.HalfThickness());
    body.setCcdSweptSphereRadius(present.HalfThickness() * 0.5f);
    world.addRigidBody(&body, static_cast<int>(LayerMask::Only(fittedLayer).bits), static_cast<int>(metLayers.bits));
}

void SimulatedBody::ReadMotion() {
    // Taking the force empties it, so it acts for one step only.
    const Vector3 force = std::exchange(rigidbody.pendingForce, kZero);
    // With a step of 0.02 seconds, a force of 7000 on a mass of 2.5 would add 56 units a second. A
    // maxPushSpeed of 11 cuts that to 11, and a pushLift of 0.8 then adds 8.8 upwards.
    const Vector3 push = ClampLength(force * (Time::kPhysicsStep / fittedMass), rigidbody.maxPushSpeed);
    body.setLinearVelocity(ToBullet(rigidbody.velocity + push + kUp * Length(push) * rigidbody.pushLift));
    body.setAngularVelocity(ToBullet(rigidbody.angularVelocity));
    body.setGravity(ToBullet(rigidbody.useGravity ? kUp * (-kGravity * rigidbody.gravityScale) : kZero));
    body.setDamping(rigidbody.drag, rigidbody.angularDrag);
    body.setFriction(rigidbody.friction);
    body.setRestitution(rigidbody.bounciness);

    if (rigidbody.isSleeping) {
        body.setActivationState(ISLAND_SLEEPING);
    } else if (!body.isActive() || push != kZero) {
        // This also restarts the library's count of time at rest, so it is done only for a push or
        // a waking body; otherwise nothing could fall asleep.
        body.activate();
    }
}

void SimulatedBody::NotePose() {
    knownPosition = rigidbody.GetTransform().Position();
    knownRotation = rigidbody.GetTransform().Rotation();
}

void SimulatedBody::Unlink() {
    // The world holds a plain pointer to the constraint, so it must let go before the reset.
    if (constraint) world.removeConstraint(constraint.get());
    constraint.reset();
    anchor = nullptr;
}
