/*
 * Plays a clip on the custom source or through AudioController, after the pacer has accepted it.
 * The custom source's volume is clipVolume times the player's volume, and a change to either one
 * passes through OnVolumeChanged.
 */
#include "platform/audio/audio_clip_handler.h"

#include "platform/audio/audio_controller.h"
#include "tween/tween.h"

namespace Corvane {

void AudioClipHandler::Init() {
    AudioController::VolumeChanged.Add(this, &AudioClipHandler::OnVolumeChanged);
}

void AudioClipHandler::Unload() {
    AudioController::VolumeChanged.RemoveAll(this);
    KillActive(volumeCase);
}

void AudioClipHandler::Play(AudioClip clip, std::optional<Vector3> position) {
    // A refused play returns before Climb, so it does not raise the pitch.
    if (advancedSettings && !pacer.Accept(minDelay)) return;
    const bool climbs = advancedSettings && dynamicPitch;
    // With the default range of 0.8 to 1.2, a climb of 0.5 gives a pitch of 1.0.
    const float pitch = climbs ? pitchRange.Lerp(pacer.Climb(pitchSteps, pitchResetTime)) : 1.0f;

    if (UsesCustomSource()) {
        customAudioSource->SetClip(clip);
        customAudioSource->pitch = pitch;
        SetClipVolume(clipVolume);
        customAudioSource->Play();
    } else if (position) {
        AudioController::PlaySound(clip, *position, clipVolume, pitch);
    } else {
        AudioController::PlaySound(clip, clipVolume, pitch);
    }
}

void AudioClipHandler::StopPlaying() const {
    if (customAudioSource) customAudioSource->Stop();
}

TweenHandle AudioClipHandler::DoVolume(float volume, float duration) {
    if (!UsesCustomSource()) return {};
    // Otherwise two tweens would both write clipVolume.
    KillActive(volumeCase);
    volumeCase = Tween::DoFloat(clipVolume, volume, duration, {this, &AudioClipHandler::SetClipVolume});
    return volumeCase;
}

void AudioClipHandler::SetClipVolume(float volume) {
    clipVolume = volume;
    OnVolumeChanged(audioType, AudioController::GetVolume(audioType));
}

void AudioClipHandler::OnVolumeChanged(AudioType type, float volume) {
    // A clipVolume of 0.5 under a player's volume of 0.8 gives 0.4.
    if (type == audioType && UsesCustomSource()) customAudioSource->SetVolume(clipVolume * volume);
}

}  // namespace Corvane
