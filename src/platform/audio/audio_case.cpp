/*
 * Plays, stops and fades one source, and times the end of its clip with a delayed call instead of
 * asking the source.
 */
#include "platform/audio/audio_case.h"

#include "tween/tween.h"

namespace Corvane {

AudioCase& AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    // A second call replaces the callback and starts the wait again from now.
    KillActive(endWait);
    // On real time, as the sound itself is.
    endWait = Tween::DelayedCall(source->Clip().Length(), {this, [this] { onAudioEnded(*this); }}, true);
    return *this;
}

void AudioCase::Play() const {
    source->Play();
}

void AudioCase::Stop() {
    source->Stop();
    KillActive(endWait);
}

void AudioCase::FadeIn(float value, float time) {
    FadeTo(value, time);
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    const TweenHandle fade = FadeTo(value, time);
    if (stop) fade.OnComplete({source, &AudioSource::Stop});
}

TweenHandle AudioCase::FadeTo(float value, float time) {
    // Starts from the present volume, so a fade begun during another makes no jump.
    return Tween::DoFloat(source->Volume(), value, time, {source, &AudioSource::SetVolume});
}

}  // namespace Corvane
