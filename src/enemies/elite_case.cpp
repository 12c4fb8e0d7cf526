/*
 * Switches an enemy's renderers between their regular and elite meshes, and tells how much the
 * figure grows. Validate has to come first, since the other methods use every pair without
 * checking it.
 */
#include "enemies/elite_case.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/log.h"

namespace Corvane::Brakkan {

void EliteCase::Validate() {
    const auto isBroken = [](const MeshPair& pair) {
        if (pair.renderer && pair.simpleMesh && pair.eliteMesh) return false;
        Log::Error(
            "[Enemy Behavior] Elite enemy case is not properly configured. Please check if all references are "
            "assigned on enemy script field Elite Case.");
        return true;
    };
    std::erase_if(pairs, isBroken);
    std::erase_if(simplePairs, isBroken);
}

float EliteCase::Growth() const {
    // The first figure speaks for all: bone scales of 1.5 and 1.0 give 1.5.
    return pairs.empty() ? 1.0f : pairs.front().eliteMesh->boneScale / pairs.front().simpleMesh->boneScale;
}

// The member pointer picks which mesh of each pair is shown, so one loop serves both looks.
void EliteCase::Show(std::shared_ptr<Mesh> MeshPair::*mesh) const {
    for (const MeshPair& pair : pairs) pair.renderer->SetMesh(pair.*mesh);
    for (const SimpleMeshPair& pair : simplePairs) pair.renderer->SetMesh(pair.*mesh);
}

}  // namespace Corvane::Brakkan
