#pragma once

// Tweens of a picture that stands in the world.

#include "tween/tween_handle.h"

class SpriteRenderer;

namespace Corvane {

TweenHandle DOColor(Ref<SpriteRenderer> renderer, Color resultValue, TweenTiming timing);
TweenHandle DOFade(Ref<SpriteRenderer> renderer, float resultValue, TweenTiming timing);

}  // namespace Corvane
