#pragma once

#include "engine/audio/audio_source.h"
#include "platform/audio/audio_type.h"
#include "tween/tween_handle.h"

namespace Corvane {

// A handle on one sound of a source, for fading it and for hearing of its end.
class AudioCase : public Referable {
public:
    using AudioCallback = Callback<AudioCase&>;

    Ref<AudioSource> source;
    AudioType type;

    AudioCase(AudioSource& audioSource, AudioType audioType) : source(audioSource), type(audioType) {}

    // Calls back once the clip's length has passed from now, unless Stop comes first.
    AudioCase& OnComplete(AudioCallback callback);

    void Play() const;
    void Stop();

    void FadeIn(float value, float time);
    void FadeOut(float value, float time, bool stop = false);

private:
    TweenHandle FadeTo(float value, float time);

    AudioCallback onAudioEnded;
    TweenHandle endWait;
};

}  // namespace Corvane
