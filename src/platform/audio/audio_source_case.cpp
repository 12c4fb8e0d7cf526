/*
 * Creates a pooled source on its own lasting object, and keeps a playing sound's volume at the
 * clip's share times the player's setting for its type.
 */
#include "platform/audio/audio_source_case.h"

#include "engine/scene/object.h"
#include "platform/audio/audio_controller.h"

namespace Corvane {

AudioSourceCase::AudioSourceCase(float maxDistance, float spread, const AnimationCurve& rolloffCurve) {
    Object& carrier = Object::Create("[AUDIO SOURCE OBJECT]");
    carrier.KeepAcrossScenes();

    audioSource = carrier.AddComponent<AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->maxDistance = maxDistance;
    audioSource->spread = spread;
    audioSource->rolloffCurve = rolloffCurve;
}

void AudioSourceCase::Play(AudioClip clip, float volume, AudioType type) {
    audioType = type;
    clipVolume = volume;
    audioSource->SetClip(clip);
    // With the player at 0.5 and the clip at 0.8 this gives 0.4. Raising the player's setting to 1
    // mid-sound makes it 0.8.
    audioSource->SetVolume(AudioController::GetVolume(type) * volume);
    audioSource->Play();
}

void AudioSourceCase::OnVolumeChanged(AudioType type, float volume) const {
    // An idle source can be passed over, because Play reads the current setting anyway.
    if (type == audioType && IsPlaying()) audioSource->SetVolume(clipVolume * volume);
}

}  // namespace Corvane
