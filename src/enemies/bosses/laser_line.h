#pragma once

#include "engine/scene/color.h"
#include "engine/scene/object.h"

class MeshRenderer;

namespace Corvane::Brakkan {

// One straight stretch of a boss's laser: a beam 1 unit long along z, centred on its object.
class LaserLine {
public:
    void Init(MeshRenderer& beam);
    // Lays it between two points. `scale` is (thickness, thickness, length).
    void Init(Vector3 startPos, Vector3 hitPos, Vector3 scale) const;
    void Initialise(Vector3 startPos, Vector3 hitPos, Vector3 scale) const { Init(startPos, hitPos, scale); }

    void SetActive(bool isShown) const;
    void SetColor(Color color) const;

private:
    Ref<MeshRenderer> meshRenderer;
};

using BossSniperLaserLine = LaserLine;
using BossShotgunerLaserLine = LaserLine;

}  // namespace Corvane::Brakkan
