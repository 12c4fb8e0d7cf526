#include "engine/physics/ragdoll.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/assets.h"

namespace {

constexpr float kPartMass = 2.5f;
// At its true weight a figure of this size seems to float.
constexpr float kGravityScale = 2.2f;
// A blast carries the head much faster than the feet, so the figure topples and does not slide off upright.
constexpr float kPushSpeedAtFeet = 1.0f;  // units a second
constexpr float kPushSpeedAtTop = 11.0f;
// Bullets come level with the chest; without a lift the figure would be driven into the floor.
constexpr float kPushLift = 0.8f;

Rigidbody& AddPart(Object& bone, const RagdollPart& part, int layer) {
    bone.SetLayer(layer);
    bone.AddComponent<CapsuleCollider>(part.radius, part.height, part.center).SetEnabled(false);

    auto& body = bone.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.mass = kPartMass;
    body.gravityScale = kGravityScale;
    body.pushLift = kPushLift;
    body.drag = 0.3f;
    body.angularDrag = 0.95f;
    body.friction = 0.9f;
    body.bounciness = 0.2f;
    return body;
}

Rigidbody* NearestPartAbove(const Rigidbody& body, const std::vector<Rigidbody*>& parts) {
    for (const Transform* above = body.GetTransform().Parent(); above; above = above->Parent()) {
        const auto found = std::ranges::find_if(parts, [&](Rigidbody* part) { return &part->GetTransform() == above; });
        if (found != parts.end()) return *found;
    }
    return nullptr;
}

}  // namespace

void AddRagdoll(Transform& figure, const std::vector<RagdollPart>& parts, int layer) {
    std::vector<Rigidbody*> bodies;
    std::vector<float> heights;
    for (const RagdollPart& part : parts) {
        Transform* bone = figure.Find(part.bone);
        if (!bone)
            throw AssetError(fmt::format("'{}' has no bone '{}' for its ragdoll", figure.ObjectName(), part.bone));
        bodies.push_back(&AddPart(bone->GetObject(), part, layer));
        heights.push_back(figure.InverseTransformPoint(bone->TransformPoint(part.center)).y);
    }

    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const float tallness = InverseLerp(0.0f, std::ranges::max(heights), heights[i]);
        bodies[i]->maxPushSpeed = Lerp(kPushSpeedAtFeet, kPushSpeedAtTop, tallness);
        if (i == 0) continue;

        Rigidbody* above = NearestPartAbove(*bodies[i], bodies);
        auto& joint = bodies[i]->GetObject().AddComponent<RagdollJoint>();
        joint.connectedBody = above ? above : bodies.front();
        joint.swingLimit = parts[i].swingLimit;
        joint.twistLimit = parts[i].twistLimit;
    }
}
