/*
 * Turns the events of an animator's clips into callback types and passes them to the enemy. Init
 * links the enemy and subscribes to the animator; from then on each event goes through TypeOf, and
 * those it doesn't know are dropped. Apart from that, two tools widen or remove the ragdoll parts
 * under the model.
 */
#include "enemies/enemy_animation_callback.h"

#include <algorithm>
#include <array>

#include "enemies/base_enemy_behavior.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

namespace Corvane::Brakkan {
namespace {

// In the order of EnemyCallbackType.
constexpr std::array<std::string_view, 12> kEventNames = {
    "OnHitCallback",
    "OnHitFinishCallback",
    "OnBossLeftStepCallback",
    "OnBossRightStepCallback",
    "OnBossDeathFallCallback",
    "OnBossEnterFallCallback",
    "OnBossKickCallback",
    "OnBossEnterFallFinishedCallback",
    "OnReloadFinishedCallback",
    "OnLeftHitCallback",
    "OnRightHitCallback",
    "OnBossJumpCallback",
};

// Gathers the components of one kind under the model, and keeps those whose own object is on the
// Ragdoll layer. Colliders on other layers are left alone by both tools.
template <class T>
std::vector<T*> RagdollParts(const Object& model) {
    std::vector<T*> parts = model.GetComponentsInChildren<T>(true);
    const int ragdollLayer = Layers::Number("Ragdoll");
    std::erase_if(parts, [ragdollLayer](const T* part) { return part->GetObject().Layer() != ragdollLayer; });
    return parts;
}

}  // namespace

void EnemyAnimationCallback::Init(BaseEnemyBehavior& enemy) {
    // The enemy is linked before the subscription, because the handler uses it without a check.
    baseEnemyBehavior = enemy;
    GetComponent<Animator>()->eventRaised.Add(this, &EnemyAnimationCallback::OnAnimationEvent);
}

void EnemyAnimationCallback::OnCallbackInvoked(EnemyCallbackType type) {
    baseEnemyBehavior->OnAnimatorCallback(type);
}

void EnemyAnimationCallback::OnAnimationEvent(const AnimationEvent& event) {
    if (const std::optional<EnemyCallbackType> type = TypeOf(event)) OnCallbackInvoked(*type);
}

std::string_view EnemyAnimationCallback::EventName(EnemyCallbackType type) {
    // The type is the index into the table, and at() throws for a value outside 0 to 11.
    return kEventNames.at(static_cast<std::size_t>(type));
}

std::optional<EnemyCallbackType> EnemyAnimationCallback::TypeOf(const AnimationEvent& event) {
    // This name is not in the table, so it is handled before the search. The type comes from the
    // event's number: 6 means BossKick.
    if (event.name == "OnCallbackInvoked") return static_cast<EnemyCallbackType>(event.number);
    const auto* found = std::ranges::find(kEventNames, event.name);
    if (found == kEventNames.end()) return std::nullopt;
    // The position found is the type: "OnReloadFinishedCallback" stands at index 8, which is
    // ReloadFinished. A new type needs its name at the matching place in the table.
    return static_cast<EnemyCallbackType>(found - kEventNames.begin());
}

void EnemyAnimationCallback::MultiplyRagdollWidth() {
    for (SphereCollider* sphere : RagdollParts<SphereCollider>(GetObject())) {
        sphere->SetRadius(sphere->Radius() * ragdollSizeMultiplier);
    }
    for (CapsuleCollider* capsule : RagdollParts<CapsuleCollider>(GetObject())) {
        capsule->SetRadius(capsule->Radius() * ragdollSizeMultiplier);
    }
    for (BoxCollider* box : RagdollParts<BoxCollider>(GetObject())) {
        // Only x and z grow. With 1.5, a box of 1 x 2 x 1 becomes 1.5 x 2 x 1.5.
        box->SetSize(box->Size() * Vector3(ragdollSizeMultiplier, 1.0f, ragdollSizeMultiplier));
    }
}

void EnemyAnimationCallback::ClearRagdoll() {
    // Joints go before the bodies that they connect.
    for (RagdollJoint* joint : RagdollParts<RagdollJoint>(GetObject())) Destroy(joint);
    for (Rigidbody* body : RagdollParts<Rigidbody>(GetObject())) Destroy(body);
    for (Collider* collider : RagdollParts<Collider>(GetObject())) Destroy(collider);
}

}  // namespace Corvane::Brakkan
