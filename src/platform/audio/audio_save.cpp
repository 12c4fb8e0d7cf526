/*
 * Rebuilds the saved volume list from AudioController, with one entry for each audio type.
 */
#include "platform/audio/audio_save.h"

#include "platform/audio/audio_controller.h"

namespace Corvane {

void AudioSave::Flush() {
    // Without this, a second flush would append duplicates.
    VolumeDatas.clear();
    for (const AudioType type : EnumValues<AudioType>())
        VolumeDatas.push_back({type, AudioController::GetVolume(type)});
}

}  // namespace Corvane
