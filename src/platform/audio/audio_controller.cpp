/*
 * Plays one-shot sounds through a pool of reusable sources and holds the volumes and the single
 * audio listener behind AudioController's static calls. All state sits in one Service object,
 * which Init fills in order: saved volumes, listener, clips, then the pool. A sound goes from
 * PlaySound to PlayOneShot, which borrows a free source, sets it up and starts it. A volume change
 * goes to the pooled sources, then the stored table, then the save mark, and last to the
 * VolumeChanged subscribers.
 */
#include "platform/audio/audio_controller.h"

#include <algorithm>
#include <map>

#include "core/save/save_controller.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "platform/audio/audio_save.h"
#include "platform/audio/audio_source_case.h"

namespace Corvane {
namespace {

struct Service {
    // Not owned. Null doubles as the sign that Init has not succeeded yet, which PlayOneShot and
    // GetAudioClips test.
    const AudioClips* audioClips = nullptr;
    // A reference into this vector holds only until the next source is added or erased, so use it
    // within the call that took it.
    std::vector<AudioSourceCase> audioSourcesPool;
    Ref<AudioListener> audioListener;
    std::map<AudioType, float> volumeDictionary;

    float maxDistance = 30.0f;
    float spread = 180.0f;
    AnimationCurve rolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
};

Service service;

AudioSourceCase& AddSource() {
    return service.audioSourcesPool.emplace_back(service.maxDistance, service.spread, service.rolloffCurve);
}

// The first source that is free. The pool grows when there is none, and never shrinks.
AudioSourceCase& GetAudioSource() {
    // When the program ends the sources go with the scene, and something dying may still ask for a sound.
    std::erase_if(service.audioSourcesPool, [](const AudioSourceCase& pooled) { return pooled.IsGone(); });
    // This has to follow the erase: a destroyed source reports that it is not playing, so the
    // search would take it for a free one. With 4 sources all playing, a fifth sound adds a
    // source, and five stay for later sounds.
    const auto free = std::ranges::find_if_not(service.audioSourcesPool, &AudioSourceCase::IsPlaying);
    return free != service.audioSourcesPool.end() ? *free : AddSource();
}

void PlayOneShot(AudioClip clip, std::optional<Vector3> position, float volume, float pitch) {
    // Tested before the clip, because the clips handed out before Init are empty, and asking for
    // one then is not an error.
    if (!service.audioClips) return;
    if (!clip) {
        Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    AudioSourceCase& pooled = GetAudioSource();
    AudioSource& source = pooled.GetAudioSource();
    if (position) source.GetTransform().SetPosition(*position);
    // Set on every play, as is the pitch, because a reused source still carries the values of its
    // last sound.
    source.spatialBlend = position ? 1.0f : 0.0f;
    source.pitch = pitch;
    pooled.Play(clip, volume, AudioType::Sound);
}

Transform& MoveListenerTo(Transform* parent) {
    AudioController::CreateAudioListener();
    Transform& transform = service.audioListener->GetTransform();
    transform.SetParent(parent);
    // Done after SetParent, since the pose is relative to the new parent. It puts the listener
    // exactly on the parent, or at the world's origin when there is none.
    transform.SetLocalPose(kZero, kNoRotation, kOne);
    return transform;
}

}  // namespace

void AudioController::Init(const AudioClips* audioClips, int audioSourcesPoolSize) {
    if (!audioClips) {
        Log::Error(
            "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script.");
        return;
    }

    // A second Init starts again from the save alone. Without a save object the table stays empty
    // and GetVolume answers 1.
    service.volumeDictionary.clear();
    if (const AudioSave* save = SaveController::GetSaveObject<AudioSave>("audio")) {
        for (const AudioSave::VolumeData& data : save->VolumeDatas)
            service.volumeDictionary[data.AudioType] = data.Volume;
    }

    CreateAudioListener();
    service.audioClips = audioClips;
    service.audioSourcesPool.clear();
    // A size of 0 or less leaves the pool empty, and the first sound then adds a source.
    for (int i = 0; i < audioSourcesPoolSize; ++i) AddSource();
}

void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                     const AnimationCurve& rolloffCurve) {
    // Call this before Init to have the settings reach the starting pool, which Init builds from
    // them.
    service.maxDistance = maxDistance;
    service.spread = spread;
    service.rolloffCurve = rolloffCurve;
}

const AudioClips& AudioController::GetAudioClips() {
    // Static, so that the returned reference stays valid and callers can read a clip before Init
    // without a null check.
    static const AudioClips kNone;
    return service.audioClips ? *service.audioClips : kNone;
}

void AudioController::PlaySound(AudioClip clip, float volumePercentage, float pitch, float /*minDelay*/) {
    PlayOneShot(clip, std::nullopt, volumePercentage, pitch);
}

void AudioController::PlaySound(AudioClip clip, Vector3 position, float volumePercentage, float pitch,
                                float /*minDelay*/) {
    PlayOneShot(clip, position, volumePercentage, pitch);
}

void AudioController::ReleaseSources() {
    for (const AudioSourceCase& pooled : service.audioSourcesPool) {
        // IsPlaying is also false for a destroyed source, which keeps GetAudioSource from being
        // called on it.
        if (pooled.IsPlaying()) pooled.GetAudioSource().Stop();
    }
}

float AudioController::GetVolume(AudioType audioType) {
    // Looked up with find, because operator[] would add a missing type at volume 0 and so mute it.
    const auto stored = service.volumeDictionary.find(audioType);
    return stored != service.volumeDictionary.end() ? stored->second : 1.0f;
}

void AudioController::SetVolume(AudioType audioType, float volume) {
    for (const AudioSourceCase& pooled : service.audioSourcesPool) pooled.OnVolumeChanged(audioType, volume);
    service.volumeDictionary[audioType] = volume;
    SaveController::MarkAsSaveIsRequired();
    // Raised after the table is updated, so that a subscriber that calls GetVolume reads the new
    // value.
    VolumeChanged(audioType, volume);
}

bool AudioController::IsAudioTypeActive(AudioType audioType) {
    return GetVolume(audioType) == 1.0f;
}

AudioListener* AudioController::GetAudioListener() {
    return service.audioListener;
}

void AudioController::CreateAudioListener() {
    // The reference turns null when the listener is destroyed along with a parent, and the next
    // call then makes a new one.
    if (service.audioListener) return;
    Object& carrier = Object::Create("[AUDIO LISTENER]");
    carrier.KeepAcrossScenes();
    service.audioListener = carrier.AddComponent<AudioListener>();
}

// Returns the listener's own transform, not the parent's.
Transform& AudioController::AttachAudioListener(Object& parentObject) {
    return MoveListenerTo(&parentObject.GetTransform());
}

void AudioController::ResetAudioLisenerParent() {
    // Marked to be kept again once it is off a parent that may have belonged to the scene.
    MoveListenerTo(nullptr).GetObject().KeepAcrossScenes();
}

}  // namespace Corvane
