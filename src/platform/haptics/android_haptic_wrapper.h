#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/haptics/base_haptic_wrapper.h"

class Vibrator;

namespace Corvane {

// A pattern in the vibrator's terms: segments that follow each other without gaps.
struct AndroidHapticPattern {
    std::vector<std::int64_t> Pattern;  // milliseconds
    std::vector<int> Amplitudes;        // one for each segment; 0 is a pause
};

// Vibrates through the engine's bridge to the device, which on a desktop rumbles the gamepad.
class AndroidHapticWrapper : public BaseHapticWrapper {
public:
    void Init() override;
    void Play(float duration, float intensity) override;
    void Play(std::string_view patternID) override;
    // Of two patterns with one id, the first stays.
    void RegisterPattern(const HapticPattern& pattern) override;

private:
    std::unordered_map<std::int32_t, AndroidHapticPattern> registeredPatterns;  // by the hash of the id
    Vibrator* vibrationService = nullptr;
    int sdkVersion = 0;
};

}  // namespace Corvane
