#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace Corvane {

// A single buzz.
struct HapticData {
    float Duration = 0.0f;   // seconds
    float Intensity = 0.0f;  // 0, the weakest that is felt, to 1
};

// One buzz of a pattern.
struct HapticEvent {
    float Intensity = 0.0f;
    float Sharpness = 0.0f;  // no wrapper uses it
    float StartTime = 0.0f;  // seconds from the start of the pattern
    float Duration = 0.0f;   // seconds

    FIELDS(Intensity, Sharpness, StartTime, Duration)
};

// A series of buzzes, which is registered once and then played by its id.
struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;

    FIELDS(ID, Pattern)
};

}  // namespace Corvane
