#pragma once

// Tweens of canvas groups and layout elements.

#include "tween/tween_handle.h"

class CanvasGroup;
class LayoutElement;

namespace Corvane {

TweenHandle DOFade(Ref<CanvasGroup> group, float resultValue, TweenTiming timing);
TweenHandle DOPreferredHeight(Ref<LayoutElement> element, float resultValue, TweenTiming timing);

}  // namespace Corvane
