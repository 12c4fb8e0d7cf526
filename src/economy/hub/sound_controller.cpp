/*
 * Indexes the listed clips by name and plays them on a small ring of sources that OnCreate adds to
 * the listener object. Playing by name looks the clip up and then shares the path of playing a
 * clip directly, so an unknown name ends as an empty clip and takes no slot. OnCreate must run
 * before the first sound.
 */
#include "economy/hub/sound_controller.h"

#include "engine/scene/log.h"

namespace Nimbrel {

void SoundController::OnCreate() {
    instance = this;
    for (const AudioClip clip : sounds) {
        // The first clip of a name is kept, and a later one is only logged.
        const bool isNew = _soundsMap.emplace(clip.Name(), clip).second;
        if (!isNew) Log::Error("[SoundController]: The sound \"{0}\" is listed twice", clip.Name());
    }
    for (Ref<AudioSource>& slot : audioSourceSlots) slot = AudioListenerObject->AddComponent<AudioSource>();
}

AudioSource* SoundController::PlaySoundEffect(std::string_view name, float volume, bool loop) {
    return PlaySound(GetSoundByName(name), volume, loop);
}

AudioSource* SoundController::PlaySound(AudioClip clip, float volume, bool loop) {
    if (!clip) return nullptr;
    // Starting from -1, the slots run 0, 1, 2, 0 and so on.
    audioSlotIndex = (audioSlotIndex + 1) % kSlotCount;
    AudioSource& source = *audioSourceSlots.at(audioSlotIndex);
    source.Stop();
    source.SetClip(clip);
    source.loop = loop;
    source.SetVolume(volume);
    source.Play();
    return &source;
}

AudioClip SoundController::GetSoundByName(std::string_view name) const {
    const auto found = _soundsMap.find(name);
    return found != _soundsMap.end() ? found->second : AudioClip();
}

AudioSource* SoundController::GetAudioSource(std::string_view name) const {
    const AudioClip clip = GetSoundByName(name);
    if (!clip) return nullptr;
    // Gives the first source that holds the clip, even if it has finished playing.
    for (AudioSource* source : AudioListenerObject->GetComponents<AudioSource>()) {
        if (source->Clip() == clip) return source;
    }
    return nullptr;
}

void SoundController::StopSound(AudioSource* source) {
    if (source) source->Stop();
}

void SoundController::StopAllSounds() {
    for (AudioSource* source : AudioListenerObject->GetComponents<AudioSource>()) {
        if (source->IsPlaying()) source->Stop();
    }
}

}  // namespace Nimbrel
