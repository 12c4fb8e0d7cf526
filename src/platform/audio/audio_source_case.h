#pragma once

#include "engine/audio/audio_source.h"
#include "platform/audio/audio_type.h"

namespace Corvane {

// One source of AudioController's pool, on an object of its own. It remembers what it plays, so that a change of
// volume can reach a sound that has already started.
class AudioSourceCase {
public:
    AudioSourceCase(float maxDistance, float spread, const AnimationCurve& rolloffCurve);

    AudioSource& GetAudioSource() const { return *audioSource; }
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }
    bool IsGone() const { return audioSource.IsStale(); }

    void Play(AudioClip clip, float volume, AudioType type);
    void OnVolumeChanged(AudioType type, float volume) const;

private:
    Ref<AudioSource> audioSource;
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
};

}  // namespace Corvane
