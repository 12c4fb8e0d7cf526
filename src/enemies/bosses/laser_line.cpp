/*
 * Draws one stretch of laser by moving, turning, scaling and tinting a beam renderer, which has to
 * be linked first through the one-argument Init.
 */
#include "enemies/bosses/laser_line.h"

#include "engine/render/mesh_renderer.h"

namespace Corvane::Brakkan {

void LaserLine::Init(MeshRenderer& beam) {
    meshRenderer = beam;
}

void LaserLine::Init(Vector3 startPos, Vector3 hitPos, Vector3 scale) const {
    Transform& transform = meshRenderer->GetTransform();
    // The beam is centred on its object, so it goes to the midpoint: from z = 2 to z = 10 that is
    // z = 6, with a length of 8.
    transform.SetPositionAndRotation((startPos + hitPos) * 0.5f, LookRotation(Normalized(hitPos - startPos)));
    transform.SetLocalScale(scale);
}

void LaserLine::SetActive(bool isShown) const {
    meshRenderer->SetActive(isShown);
}

void LaserLine::SetColor(Color color) const {
    meshRenderer->Properties().SetColor(ShaderProperty::kBaseColor, color);
}

}  // namespace Corvane::Brakkan
