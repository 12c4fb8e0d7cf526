/*
 * Sends paced buzzes to Haptic: without the advanced settings each request passes straight through
 * at the fixed intensity.
 */
#include "platform/haptics/haptic_handler.h"

#include "platform/haptics/haptic.h"

namespace Corvane {

void HapticHandler::Play() {
    if (advancedSettings && !pacer.Accept(minDelay)) return;
    const bool climbs = advancedSettings && dynamicIntensity;
    Haptic::Play(duration, climbs ? intensityRange.Lerp(pacer.Climb(intensitySteps, intensityResetTime)) : intensity);
}

}  // namespace Corvane
