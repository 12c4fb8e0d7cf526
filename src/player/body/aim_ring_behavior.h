#pragma once

#include "engine/render/mesh_renderer.h"

namespace Corvane::Brakkan {

// The dashed circle on the ground that shows how far the player's gun reaches.
class AimRingBehavior : public Component {
public:
    float width = 0.15f;
    int detalisation = 180;      // segments in a full circle
    float stripeLength = 1.0f;   // units; the gaps are about as long
    float rotationSpeed = 5.0f;  // degrees a second

    // It leaves its parent, so that it does not turn with the body.
    void Init(Transform& target);
    void SetRadius(float newRadius);
    float Radius() const { return radius; }
    void UpdatePosition();

    void Show() { meshRenderer->SetEnabled(true); }
    void Hide() { meshRenderer->SetEnabled(false); }
    void OnPlayerDestroyed();

private:
    void GenerateMesh();

    Ref<MeshRenderer> meshRenderer;
    MeshPtr mesh;
    Ref<Transform> followTransform;
    float radius = 0.0f;
};

}  // namespace Corvane::Brakkan
