#pragma once

#include "core/values/duo_types.h"
#include "engine/storage/record.h"
#include "platform/burst_pacer.h"

namespace Corvane {

// A vibration that is asked for again and again. With the advanced settings it keeps a least delay between buzzes,
// and a burst of them can climb through a range of intensities.
class HapticHandler {
public:
    float duration = 0.1f;  // seconds
    float intensity = 0.0f;

    bool advancedSettings = false;
    float minDelay = 0.0f;  // seconds
    bool dynamicIntensity = false;
    DuoFloat intensityRange{0.2f, 1.0f};
    int intensitySteps = 10;
    float intensityResetTime = 1.0f;  // seconds of quiet after which the climb starts again

    FIELDS(duration, intensity, advancedSettings, minDelay, dynamicIntensity, intensityRange, intensitySteps,
           intensityResetTime)

    void Play();

private:
    BurstPacer pacer;
};

}  // namespace Corvane
