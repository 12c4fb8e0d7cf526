#pragma once

#include <optional>

#include "core/values/duo_types.h"
#include "engine/audio/audio_source.h"
#include "platform/audio/audio_type.h"
#include "platform/burst_pacer.h"
#include "tween/tween_handle.h"

namespace Corvane {

// A sound that is asked for again and again. With the advanced settings it keeps a least delay between plays, a burst
// of them can climb through a range of pitches, and it can play on a source of its own instead of the pool.
class AudioClipHandler : public Referable {
public:
    AudioType audioType = AudioType::Music;
    float clipVolume = 1.0f;

    bool advancedSettings = false;
    float minDelay = 0.0f;  // seconds
    bool dynamicPitch = false;
    DuoFloat pitchRange{0.8f, 1.2f};
    int pitchSteps = 10;
    float pitchResetTime = 1.0f;  // seconds of quiet after which the climb starts again
    Ref<AudioSource> customAudioSource;

    FIELDS(audioType, clipVolume, advancedSettings, minDelay, dynamicPitch, pitchRange, pitchSteps, pitchResetTime)

    // Between these two, the custom source follows the player's volume.
    void Init();
    void Unload();

    void Play(AudioClip clip, std::optional<Vector3> position = std::nullopt);
    void StopPlaying() const;

    // Tweens `clipVolume`. Without a custom source in use it gives an empty handle.
    TweenHandle DoVolume(float volume, float duration);

private:
    bool UsesCustomSource() const { return advancedSettings && customAudioSource; }
    void SetClipVolume(float volume);
    void OnVolumeChanged(AudioType type, float volume);

    BurstPacer pacer;
    TweenHandle volumeCase;
};

}  // namespace Corvane
