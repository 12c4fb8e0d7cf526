#pragma once

#include "platform/camera/camera_controller.h"

namespace Corvane::Brakkan {

inline constexpr float kShotShake = 0.8f;
inline constexpr float kWoundShake = 1.4f;

// The short jolt of a heavy shot or a wound.
inline void ShakeCamera(float gain) {
    VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
    if (camera) camera->Shake(0.04f, 0.04f, 0.3f, gain);
}

}  // namespace Corvane::Brakkan
