#pragma once

// Tweens that fade an animator's layer, or wait for something to finish playing.

#include <string_view>

#include "tween/tween_handle.h"

class Animation;
class Animator;
class ParticleSystem;

namespace Corvane {

TweenHandle DOLayerWeight(Ref<Animator> animator, int layerID, float resultValue, TweenTiming timing);
TweenHandle DOLayerWeight(Ref<Animator> animator, std::string_view layerName, float resultValue, TweenTiming timing);

// A destroyed animation counts as finished; the wait for a destroyed particle system is dropped.
TweenHandle WaitForEnd(Ref<Animation> animation, float delay = 0.0f, bool unscaledTime = false,
                       UpdateMethod updateMethod = UpdateMethod::Frame);
TweenHandle WaitForEnd(Ref<ParticleSystem> particleSystem, float delay = 0.0f, bool unscaledTime = false,
                       UpdateMethod updateMethod = UpdateMethod::Frame);

}  // namespace Corvane
