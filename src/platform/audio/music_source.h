#pragma once

#include "engine/audio/audio_source.h"
#include "platform/audio/audio_type.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Makes the AudioSource on its object play a scene's music: looping, and following the player's music volume. At most
// one is active at a time.
class MusicSource : public Component {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.3f;  // seconds

    bool activateAutomatically = false;

    static MusicSource* ActiveMusicSource() { return activeMusicSource; }
    static void ActivateDefault();

    // The source's volume at this moment is its full volume from then on. Call it before the rest.
    void Init();
    void Unload();

    // Silences the source that was active, and fades in.
    void Activate();
    bool IsActive() const { return activeMusicSource == this; }
    void SetAsDefault() { defaultMusicSource = this; }

    // As a share of its full volume.
    void SetVolume(float volume);
    void Fade(float value, float duration, float delay = 0.0f, Callback<> onComplete = {});

    AudioSource& GetAudioSource() const { return *audioSource; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnVolumeChanged(AudioType audioType, float volume);

    static inline Ref<MusicSource> defaultMusicSource;
    static inline Ref<MusicSource> activeMusicSource;

    Ref<AudioSource> audioSource;
    TweenHandle fadeTweenCase;
    float volumeMultiplier = 1.0f;
};

}  // namespace Corvane
