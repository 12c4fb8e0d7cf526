#pragma once

#include <vector>

#include "core/save/save_object.h"
#include "platform/audio/audio_type.h"

namespace Corvane {

// The save object "audio": the player's volumes. A type without an entry is at full volume.
class AudioSave : public ISaveObject {
public:
    struct VolumeData {
        Corvane::AudioType AudioType = Corvane::AudioType::Music;
        float Volume = 1.0f;

        FIELDS(AudioType, Volume)
    };

    std::vector<VolumeData> VolumeDatas;

    FIELDS(VolumeDatas)

    void Flush() override;
};

}  // namespace Corvane
