#include "platform/haptics/haptic_handler.h"

#include "engine/scene/game_time.h"
#include "platform/haptics/haptic.h"

namespace Corvane {

void HapticHandler::Play() {
    if (!advancedSettings) {
        Haptic::Play(duration, intensity);
        return;
    }
    const float now = Time::Now();
    if (now < lastPlayedTime + minDelay) return;
    lastPlayedTime = now;
    Haptic::Play(duration, dynamicIntensity ? StepIntensity(now) : intensity);
}

float HapticHandler::StepIntensity(float now) {
    currentIntensityStep = now > lastIntensityStepTime ? 0 : currentIntensityStep + 1;
    lastIntensityStepTime = now + intensityResetTime;
    const auto steps = static_cast<float>(std::max(intensitySteps, 1));
    return intensityRange.Lerp(Clamp01(static_cast<float>(currentIntensityStep) / steps));
}

}  // namespace Corvane
