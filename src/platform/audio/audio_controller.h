#pragma once

#include "engine/scene/curve.h"
#include "engine/scene/event.h"
#include "engine/scene/maths.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_type.h"

class AudioListener;
class Object;
class Transform;

namespace Corvane {

// The game's sound service. It plays one-shot sounds on a pool of sources that outlive scene changes, and keeps the
// player's volumes in the save file. Music is played by MusicSource components, which follow the music volume.
//
//     AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
//
// Until Init has run, every clip is empty and playing does nothing.
class AudioController {
public:
    using OnVolumeChangedCallback = Callback<AudioType, float>;

    static inline Event<AudioType, float> VolumeChanged;

    // The clips must last for the whole process.
    static void Init(const AudioClips* audioClips, int audioSourcesPoolSize);
    // For the pooled sources made from now on.
    static void OverrideDefault3DAudioSettings(float maxDistance, float spread, const AnimationCurve& rolloffCurve);

    static const AudioClips& GetAudioClips();

    // An empty clip is an error. `minDelay` has no effect: AudioClipHandler paces repeated sounds.
    static void PlaySound(AudioClip clip, float volumePercentage = 1.0f, float pitch = 1.0f, float minDelay = 0.0f);
    static void PlaySound(AudioClip clip, Vector3 position, float volumePercentage = 1.0f, float pitch = 1.0f,
                          float minDelay = 0.0f);
    // Stops every one-shot sound.
    static void ReleaseSources();

    // From 0 to 1, and 1 until it is first set.
    static float GetVolume(AudioType audioType);
    static void SetVolume(AudioType audioType, float volume);
    // Only at full volume.
    static bool IsAudioTypeActive(AudioType audioType);

    static AudioListener* GetAudioListener();
    static void CreateAudioListener();
    // An attached listener shares its parent's fate, so reset it before the parent goes.
    static Transform& AttachAudioListener(Object& parentObject);
    static void ResetAudioLisenerParent();
};

}  // namespace Corvane
