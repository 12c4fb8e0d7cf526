/*
 * Keeps each source's position in its clip by real time, and steers a voice alongside when there
 * is one. Play rewinds, asks AudioOutput for a voice and goes on through Resume, which puts the
 * source on a shared list. UpdateAll updates the listed sources once a frame and then drops those
 * that no longer play. A paused source keeps its voice and position, while a stopped one gives up
 * its voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 10.0f;

// The sources that were playing at the end of the last frame or have started since. An idle one costs nothing.
std::vector<Ref<AudioSource>>& ListedSources() {
    static auto* sources = new std::vector<Ref<AudioSource>>;
    return *sources;
}

Vector3 OffsetFromListener(Vector3 position) {
    const AudioListener* listener = AudioListener::Current();
    if (!listener) return position;
    const Transform& ears = listener->GetTransform();
    return ears.InverseTransformDirection(position - ears.Position());
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip value) {
    if (clip == value) return;
    // Has to be asked before Stop. A paused source does not count as playing, so a new clip leaves
    // it stopped.
    const bool wasPlaying = IsPlaying();
    Stop();
    clip = value;
    if (wasPlaying) Play();
}

void AudioSource::SetVolume(float value) {
    // Written so that a value that is not a number also ends up as 0.
    volume = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsEnabled() || !GetObject().IsActiveInHierarchy()) return;
    played = 0.0;
    voice = AudioOutput::CreateVoice(clip);
    // Resume acts on a paused source only. The voice may be null here, and the source plays all
    // the same.
    state = State::Paused;
    Resume();
}

void AudioSource::Stop() {
    state = State::Stopped;
    voice.reset();
}

void AudioSource::Pause() {
    // Brings `played` up to this moment, and may find that the clip is already over.
    Update();
    if (!IsPlaying()) return;
    state = State::Paused;
    if (voice) voice->Pause();
}

void AudioSource::Resume() {
    if (state != State::Paused) return;
    state = State::Playing;
    // Counting starts afresh, so the time spent paused is left out.
    playedUntil = Time::PreciseUnscaledNow();
    // A source paused and resumed within one frame is still on the list and must not be added
    // twice.
    if (!std::exchange(isListed, true)) ListedSources().emplace_back(this);
    if (voice) {
        voice->Apply(Settings());
        voice->Play();
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && !IsPlaying()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::UpdateAll() {
    for (const Ref<AudioSource>& source : ListedSources()) {
        if (!source) continue;
        source->Update();
        source->isListed = source->IsPlaying();
    }
    // Removal waits until the loop above is done with the list.
    std::erase_if(ListedSources(), [](const Ref<AudioSource>& source) { return !source || !source->isListed; });
}

void AudioSource::Update() {
    if (!IsPlaying()) return;
    const double now = Time::PreciseUnscaledNow();
    // 0.02 seconds at pitch 1.5 move the clip on by 0.03.
    played += (now - std::exchange(playedUntil, now)) * Speed();
    // This stays below the length, so the clock cannot end a loop.
    if (loop) played = std::fmod(played, clip.Length());

    // What can be heard ends when the device has played it, so no tail is cut off; the rest ends by the clock.
    if (voice && !voice->HasMixer()) voice.reset();
    const bool hasEnded = voice ? voice->HasEnded() : played >= clip.Length();
    if (hasEnded) {
        Stop();
    } else if (voice) {
        voice->Apply(Settings());
    }
}

float AudioSource::Speed() const {
    return pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch;
}

VoiceSettings AudioSource::Settings() const {
    VoiceSettings settings{.gain = volume, .pitch = Speed(), .loop = loop};
    const float blend = Clamp01(spatialBlend);
    if (blend == 0.0f) return settings;

    const Vector3 offset = OffsetFromListener(GetTransform().Position());
    const float distance = glm::length(offset);
    // At 15 of 30 units the reach is 0.5, for which the default curve gives 0.5; a blend of 0.5
    // then makes the gain 0.75 of the volume. A `maxDistance` of 0 counts as fully out of reach,
    // without a division.
    const float reach = distance < maxDistance ? distance / maxDistance : 1.0f;
    settings.gain *= std::lerp(1.0f, Clamp01(rolloffCurve.Evaluate(reach)), blend);
    // At the listener's very place there is no direction to divide out, so direction and spread
    // keep their defaults.
    if (distance > 0.0f && std::isfinite(distance)) {
        settings.direction = glm::mix(kForward, offset / distance, blend);
        settings.spread = spread * blend;
    }
    return settings;
}
