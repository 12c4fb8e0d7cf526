/*
 * Runs a looping music source and hands the role of active music from one source to the next. Init
 * records the full volume and subscribes to volume changes, so it has to come before Activate,
 * Fade or SetVolume. The active and default sources are shared by all instances through static
 * references.
 */
#include "platform/audio/music_source.h"

#include "engine/scene/object.h"
#include "platform/audio/audio_controller.h"
#include "tween/tween.h"

namespace Corvane {

void MusicSource::ActivateDefault() {
    if (defaultMusicSource) defaultMusicSource->Activate();
}

void MusicSource::Init() {
    // By a second call the source's volume has the player's setting in it, and no longer is the full volume.
    if (!audioSource) {
        audioSource = GetObject().GetOrAddComponent<AudioSource>();
        volumeMultiplier = audioSource->Volume();
    }
    audioSource->loop = true;
    audioSource->playOnAwake = false;
    SetVolume(1.0f);

    // Unsubscribing first keeps a repeated Init from registering the handler twice.
    Unload();
    AudioController::VolumeChanged.Add(this, &MusicSource::OnVolumeChanged);
}

void MusicSource::Unload() {
    AudioController::VolumeChanged.RemoveAll(this);
}

void MusicSource::Activate() {
    if (IsActive()) return;
    if (activeMusicSource) {
        // A fade left running on the outgoing source would go on setting its volume after it is
        // silenced.
        KillActive(activeMusicSource->fadeTweenCase);
        activeMusicSource->audioSource->SetVolume(0.0f);
        activeMusicSource->audioSource->Stop();
    }
    audioSource->Play();
    Fade(1.0f, DEFAULT_FADE_DURATION);
    activeMusicSource = this;
}

void MusicSource::SetVolume(float volume) {
    // A source made at 0.5, with the player's music at 0.8 and a share of 1, plays at 0.4.
    audioSource->SetVolume(AudioController::GetVolume(AudioType::Music) * volume * volumeMultiplier);
}

void MusicSource::Fade(float value, float duration, float delay, Callback<> onComplete) {
    KillActive(fadeTweenCase);
    fadeTweenCase = Tween::DoFloat(audioSource->Volume(), value, duration, {this, &MusicSource::SetVolume}, delay)
                        .OnComplete(std::move(onComplete));
}

void MusicSource::OnCreate() {
    if (!activateAutomatically) return;
    Init();
    Activate();
}

void MusicSource::OnDestroy() {
    Unload();
}

void MusicSource::OnVolumeChanged(AudioType audioType, float volume) {
    if (audioType == AudioType::Music) audioSource->SetVolume(volumeMultiplier * volume);
}

}  // namespace Corvane
