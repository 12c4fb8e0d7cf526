#pragma once

#include "core/values/simple_callbacks.h"
#include "tween/ease.h"

namespace Corvane {

// Flies the view to a point of interest, stays there for a while and flies back, with movement input switched off
// meanwhile. Points that are asked for during a preview are visited before the return.
class PreviewCamera {
public:
    static constexpr float MOVEMENT_SPEED = 40.0f;  // units a second
    static constexpr Ease::Type MOVEMENT_TWEEN = Ease::Type::CubicInOut;

    // Once in each scene, after the camera controller.
    static void Initialise();

    // A negative `freezeTime` stays until Unfreeze. With `debug` the callbacks run and the view does not move.
    // Ignored while the cameras blend.
    static void Focus(Vector3 targetPosition, float freezeTime, SimpleCallback onStart = {},
                      SimpleCallback onFocused = {}, SimpleCallback onFreezeTimeEnded = {},
                      SimpleCallback onFinished = {}, bool debug = false);
    static void Unfreeze();
    // Forgets every preview, without its callbacks, and returns to the gameplay camera.
    static void Unload();

    static bool IsActive();

    // These only keep a flag for their callers.
    static void Pause();
    static void Resume();
    static bool IsPaused();

    // Move the point that the preview looks at: to the gameplay camera's target, or anywhere.
    static void ResetTargetPosition();
    static void SetTargetPosition(Vector3 position);
};

}  // namespace Corvane
