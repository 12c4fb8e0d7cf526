#pragma once

#include "core/startup/init_module.h"
#include "engine/storage/assets.h"
#include "platform/audio/audio_controller.h"

namespace Corvane {

// Starts the sound service. It comes after the save controller in the module list.
class AudioInitModule : public InitModule {
public:
    AssetLink<AudioClips> audioSettings;
    int audioSourcesPoolSize = 4;

    // For sounds that are placed in the world; see AudioSource.
    float maxDistance = 30.0f;
    float spread = 180.0f;
    AnimationCurve rolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    FIELDS(audioSettings, audioSourcesPoolSize, maxDistance, spread, rolloffCurve)

    std::string_view ModuleName() const override { return "Audio Controller"; }

    void CreateComponent() override {
        AudioController::OverrideDefault3DAudioSettings(maxDistance, spread, rolloffCurve);
        AudioController::Init(audioSettings, audioSourcesPoolSize);
    }
};

}  // namespace Corvane
