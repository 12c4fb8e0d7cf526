#pragma once

// The tween of a sound's volume.

#include "tween/tween_handle.h"

class AudioSource;

namespace Corvane {

TweenHandle DOVolume(Ref<AudioSource> source, float resultValue, TweenTiming timing);

}  // namespace Corvane
