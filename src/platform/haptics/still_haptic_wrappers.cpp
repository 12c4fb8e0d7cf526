/*
 * Answers vibration requests with text at the most: the editor's wrapper logs each call with its
 * arguments, and the iOS wrapper tries a pattern as JSON.
 */
#include "platform/haptics/still_haptic_wrappers.h"

#include "engine/scene/log.h"

namespace Corvane {

void IOSHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    // The JSON is dropped after the test; only an empty result leads to a warning.
    if (ToJson(pattern).empty()) ::Log::Warning("[Haptic]: Failed to register pattern with ID: {0}!", pattern.ID);
}

void EditorHapticWrapper::Init() {
    Log("Module is Initialized!");
}

void EditorHapticWrapper::Play(float duration, float intensity) {
    Log(fmt::format("Play method invoked (Duration: {0}; Intensity: {1})!", duration, intensity));
}

void EditorHapticWrapper::Play(std::string_view patternID) {
    Log(fmt::format("Play method invoked (PatternID: {0})!", patternID));
}

void EditorHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    Log(fmt::format("Pattern with ID: {0} is registered!", pattern.ID));
}

}  // namespace Corvane
