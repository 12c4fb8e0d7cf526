#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

class Mesh;
class MeshRenderer;

namespace Corvane::Brakkan {

// The meshes that tell an elite from a regular enemy of the same template.
class EliteCase {
public:
    struct MeshPair {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Mesh> simpleMesh;
        std::shared_ptr<Mesh> eliteMesh;
    };
    using SimpleMeshPair = MeshPair;

    std::vector<MeshPair> pairs;              // figures
    std::vector<SimpleMeshPair> simplePairs;  // what they carry

    // Drops, with an error, each pair that lacks something.
    void Validate();
    void SetElite() const { Show(&MeshPair::eliteMesh); }
    void SetRegular() const { Show(&MeshPair::simpleMesh); }
    // How many times larger the elite figure is.
    float Growth() const;

private:
    void Show(std::shared_ptr<Mesh> MeshPair::*mesh) const;
};

}  // namespace Corvane::Brakkan
