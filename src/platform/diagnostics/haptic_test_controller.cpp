/*
 * Forwards each operation to Haptic with a fixed effect, except the long one, which plays whatever
 * the linked handler holds.
 */
#include "platform/diagnostics/haptic_test_controller.h"

#include "platform/haptics/haptic.h"

namespace Corvane {

void HapticTestController::Play() {
    Haptic::Play(0.3f, 1.0f);
}

void HapticTestController::PlayLong() {
    longHapticHandler.Play();
}

void HapticTestController::PlayLight() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
}

void HapticTestController::PlayMedium() {
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

void HapticTestController::PlayHard() {
    Haptic::Play(Haptic::HAPTIC_HARD);
}

// Stays silent until Haptic::Init has registered the pattern.
void HapticTestController::PlayPattern() {
    Haptic::Play(Haptic::PATTERN_LIGHT);
}

}  // namespace Corvane
