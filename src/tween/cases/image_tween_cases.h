#pragma once

// The tween of an image's fill.

#include "tween/tween_handle.h"

class Image;

namespace Corvane {

TweenHandle DOFillAmount(Ref<Image> image, float resultValue, TweenTiming timing);

}  // namespace Corvane
