/*
 * Builds boxes, triggers, a floor and a jointed figure out of plain objects on named layers. The
 * box, trigger and floor helpers all go through PlaceOnLayer, while the figure gets its bones
 * first and its ragdoll last. BlowOver then sets such a figure's bodies loose.
 */
#pragma once

#include "engine/physics/layers.h"
#include "engine/physics/ragdoll.h"

// Small scenes for the tests and benchmarks of physics and navigation.

inline Object& PlaceOnLayer(std::string name, std::string_view layer, Vector3 position, Transform* parent = nullptr) {
    Object& object = Object::Create(std::move(name), parent);
    object.SetLayer(Layers::Number(layer));
    object.GetTransform().SetPosition(position);
    return object;
}

inline BoxCollider& PlaceBox(std::string_view layer, Vector3 center, Vector3 size, Transform* parent = nullptr) {
    return PlaceOnLayer("Box", layer, center, parent).AddComponent<BoxCollider>(size);
}

inline SphereCollider& PlaceTrigger(std::string_view layer, Vector3 center, float radius) {
    auto& sphere = PlaceOnLayer("Trigger", layer, center).AddComponent<SphereCollider>(radius);
    sphere.SetTrigger(true);
    return sphere;
}

// 20 wide and 40 long round the origin, with its top at height 0.
inline BoxCollider& PlaceFloor(Transform* parent = nullptr) {
    // The box is 1 high and centred at -0.5, so it spans heights -1 to 0.
    return PlaceBox("Ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 40.0f}, parent);
}

// A big-headed figure, 3 units tall, with a ragdoll of six parts.
inline Object& PlaceFigure(Vector3 position) {
    Object& figure = Object::Create("Figure");
    const auto addBone = [](const char* name, Transform& parent, Vector3 offset) -> Transform& {
        Transform& bone = Object::Create(name, &parent).GetTransform();
        bone.SetLocalPosition(offset);
        return bone;
    };
    // Offsets are from the parent bone: the hips are at 0.8 and the head bone at 0.8 + 0.85 = 1.65
    // above the figure's origin.
    Transform& hips = addBone("Hips", figure.GetTransform(), {0.0f, 0.8f, 0.0f});
    addBone("Head", hips, {0.0f, 0.85f, 0.0f});
    std::vector<RagdollPart> parts{{"Hips", {0.0f, 0.4f, 0.0f}, 0.45f}, {"Head", {0.0f, 0.65f, 0.0f}, 0.65f}};
    // Side mirrors the limbs, so the arms hang from x = -0.6 and 0.6. The names given to the parts
    // must match those of the bones.
    for (const auto& [arm, leg, side] : {std::tuple{"LeftArm", "LeftLeg", -1.0f}, {"RightArm", "RightLeg", 1.0f}}) {
        addBone(arm, hips, {side * 0.6f, 0.7f, 0.0f});
        addBone(leg, hips, {side * 0.25f, 0.0f, 0.0f});
        parts.push_back({arm, {0.0f, -0.35f, 0.0f}, 0.18f, 0.7f});
        parts.push_back({leg, {0.0f, -0.4f, 0.0f}, 0.22f, 0.8f});
    }
    figure.GetTransform().SetPosition(position);
    // Added once all the bones exist and the figure stands in its place.
    AddRagdoll(figure.GetTransform(), parts, Layers::Number("Ragdoll"));
    return figure;
}

inline void BlowOver(Object& figure, float force, Vector3 from) {
    for (Rigidbody* body : figure.GetComponentsInChildren<Rigidbody>()) {
        // A kinematic body ignores forces, so this has to come before the explosion. Each body
        // also needs a collider on its own object, since the result is used unchecked.
        body->SetKinematic(false);
        body->GetComponent<Collider>()->SetEnabled(true);
        body->AddExplosionForce(force, from, 100.0f);
    }
}
