#pragma once

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Corvane::Brakkan {

// Turns something flat, such as a bar or a sign, so that the main camera sees it straight on.
inline void FaceCamera(Transform& flat) {
    if (const Camera* camera = Camera::Main()) flat.SetRotation(camera->GetTransform().Rotation());
}

}  // namespace Corvane::Brakkan
