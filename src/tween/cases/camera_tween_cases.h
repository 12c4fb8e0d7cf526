#pragma once

// Tweens of a camera's orthographic size and field of view.

#include "tween/tween_handle.h"

class Camera;

namespace Corvane {

TweenHandle DOSize(Ref<Camera> camera, float resultValue, TweenTiming timing);
TweenHandle DOFieldOfView(Ref<Camera> camera, float resultValue, TweenTiming timing);

}  // namespace Corvane
