#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Nimbrel {

// Plays clips by name on three sources in turn, so that a fourth sound cuts the oldest short. The game's own sounds go
// through AudioController instead.
class SoundController : public Component {
public:
    static inline Ref<SoundController> instance;

    Ref<Object> AudioListenerObject;  // carries the sources
    std::vector<AudioClip> sounds;

    // These give the source that plays, or null when there is no such clip.
    AudioSource* PlaySoundEffect(std::string_view name, float volume = 1.0f, bool loop = false);
    AudioSource* PlaySound(AudioClip clip, float volume = 1.0f, bool loop = false);

    AudioClip GetSoundByName(std::string_view name) const;  // empty for an unknown name
    AudioSource* GetAudioSource(std::string_view name) const;

    void StopSound(AudioSource* source);
    void StopAllSounds();

    void OnCreate() override;

private:
    static constexpr int kSlotCount = 3;

    std::array<Ref<AudioSource>, kSlotCount> audioSourceSlots;
    std::map<std::string, AudioClip, std::less<>> _soundsMap;
    int audioSlotIndex = -1;
};

}  // namespace Nimbrel
