#pragma once

// Tweens of any image or text on a canvas. A fade leaves red, green and blue to whoever else changes them.

#include "tween/tween_handle.h"

class Graphic;

namespace Corvane {

TweenHandle DOColor(Ref<Graphic> graphic, Color resultValue, TweenTiming timing);
TweenHandle DOFade(Ref<Graphic> graphic, float resultValue, TweenTiming timing);

}  // namespace Corvane
