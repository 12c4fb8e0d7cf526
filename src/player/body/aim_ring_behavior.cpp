/*
 * Builds a flat ring of dashes as a mesh and keeps it at a followed target while it slowly turns.
 * Init must come first: it creates the mesh that SetRadius fills and stores the target that
 * UpdatePosition reads.
 */
#include "player/body/aim_ring_behavior.h"

#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kSmallestRadius = 1.0f;
constexpr float kHeightAboveGround = 0.06f;

}  // namespace

void AimRingBehavior::Init(Transform& target) {
    followTransform = target;
    meshRenderer = GetComponent<MeshRenderer>();
    mesh = std::make_shared<Mesh>("Generated Mesh");
    meshRenderer->SetMesh(mesh);
    GetTransform().SetParent(nullptr);
}

void AimRingBehavior::SetRadius(float newRadius) {
    if (newRadius == 0.0f) return Log::Error("Aiming radius can't be 0!");

    // Negative radii and those below 1 become 1, which also keeps the division by the radius in
    // GenerateMesh away from zero.
    radius = std::max(newRadius, kSmallestRadius);
    GenerateMesh();
}

void AimRingBehavior::UpdatePosition() {
    GetTransform().SetPosition(followTransform->Position());
    GetTransform().Rotate(kUp * rotationSpeed * Time::Delta());
}

void AimRingBehavior::OnPlayerDestroyed() {
    Destroy(GetObject());
}

void AimRingBehavior::GenerateMesh() {
    const float segmentAngle = 360.0f / static_cast<float>(detalisation);
    // With the defaults and a radius of 4, a dash of 14.3 degrees is cut to 7 segments of 2
    // degrees; 12 dashes then start 30 degrees apart, with gaps of 16.
    const int segmentsInDash = std::max(1, FloorToInt(stripeLength * 180.0f / (kPi * radius) / segmentAngle));
    // The gaps take up what is left over, so the pattern has no seam.
    const int dashCount = std::max(1, detalisation / (2 * segmentsInDash));

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int dash = 0; dash < dashCount; ++dash) {
        const float startAngle = 360.0f * static_cast<float>(dash) / static_cast<float>(dashCount);
        for (int edge = 0; edge <= segmentsInDash; ++edge) {
            const Vector3 outwards = AngleAxis(startAngle + static_cast<float>(edge) * segmentAngle, kUp) * kForward;
            const int inner = static_cast<int>(vertices.size());
            vertices.push_back(outwards * radius + kUp * kHeightAboveGround);
            vertices.push_back(outwards * (radius + width) + kUp * kHeightAboveGround);
            // Two triangles join this edge to the one before. A dash's first edge is skipped, or
            // the gap would be bridged.
            if (edge > 0)
                triangles.insert(triangles.end(), {inner - 2, inner - 1, inner + 1, inner - 2, inner + 1, inner});
        }
    }
    mesh->SetGeometry(vertices, triangles);
}

}  // namespace Corvane::Brakkan
