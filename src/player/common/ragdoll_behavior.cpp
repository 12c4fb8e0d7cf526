/*
 * Switches a figure's ragdoll bodies between being held still and falling under physics. Init
 * gathers them with their local poses and disables them; the other methods then act on that list,
 * and do nothing while it is empty.
 */
#include "player/common/ragdoll_behavior.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Corvane::Brakkan {

namespace {

constexpr int kRagdollLayer = 14;

}  // namespace

// Reset returns to the pose found here, so Init has to run while the figure stands as it should be
// restored.
RagdollBehavior::RigidbodyCase::RigidbodyCase(Rigidbody& body)
    : rigidbody(body),
      collider(body.GetComponent<Collider>()),
      localPosition(body.GetTransform().LocalPosition()),
      localRotation(body.GetTransform().LocalRotation()),
      localScale(body.GetTransform().LocalScale()) {}

void RagdollBehavior::RigidbodyCase::Disable() {
    SetFalling(false);
    rigidbody->Sleep();
}

void RagdollBehavior::RigidbodyCase::Activate() {
    SetFalling(true);
    rigidbody->WakeUp();
}

void RagdollBehavior::RigidbodyCase::AddForce(Vector3 point, float force, float radius) {
    rigidbody->AddExplosionForce(force, point, radius);
}

void RagdollBehavior::RigidbodyCase::Reset() {
    rigidbody->GetTransform().SetLocalPose(localPosition, localRotation, localScale);
}

void RagdollBehavior::RigidbodyCase::SetFalling(bool isFalling) {
    rigidbody->SetKinematic(!isFalling);
    rigidbody->useGravity = isFalling;
    if (collider) collider->SetEnabled(isFalling);
}

void RagdollBehavior::Init(Transform& parent) {
    // A repeated Init would otherwise list the bodies twice.
    rbCases.clear();
    for (Rigidbody* body : parent.GetObject().GetComponentsInChildren<Rigidbody>(true)) {
        if (body->GetObject().Layer() == kRagdollLayer) rbCases.emplace_back(*body);
    }
    Disable();
}

void RagdollBehavior::Activate() {
    for (RigidbodyCase& body : rbCases) body.Activate();
}

void RagdollBehavior::ActivateWithForce(Vector3 point, float force, float radius) {
    // A kinematic body does not respond to forces, so all are released before the blast.
    Activate();
    for (RigidbodyCase& body : rbCases) body.AddForce(point, force, radius);
}

void RagdollBehavior::Disable() {
    for (RigidbodyCase& body : rbCases) body.Disable();
}

// Restores the poses only: bodies that are falling go on falling from there until Disable is
// called.
void RagdollBehavior::Reset() {
    for (RigidbodyCase& body : rbCases) body.Reset();
}

}  // namespace Corvane::Brakkan
