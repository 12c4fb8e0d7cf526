/*
 * Tweens a sound's volume: the case reads the current volume when it is made, and its updates
 * write the eased value through the setter.
 */
#include "tween/cases/audio_tween_cases.h"

#include "engine/audio/audio_source.h"
#include "tween/cases/property_case.h"

namespace Corvane {
namespace AudioTweenCases {
namespace {

using Volume = PropertyCase<AudioSource, float, &AudioSource::Volume, &AudioSource::SetVolume>;

}  // namespace
}  // namespace AudioTweenCases

TweenHandle DOVolume(Ref<AudioSource> source, float resultValue, TweenTiming timing) {
    return MakeTween<AudioTweenCases::Volume>(source, resultValue).StartTween(timing);
}

}  // namespace Corvane
