/*
 * Two record types each hold a start and an end, and draw a random value between them.
 */
#pragma once

#include "engine/scene/random.h"
#include "engine/storage/record.h"

// The studio's ranges. Both ends are included.
struct RangeIntValue {
    int startValue = 0;
    int endValue = 0;
    FIELDS(startValue, endValue)

    int GetRandomValue() const { return Random::Range(startValue, SaturatingAdd(endValue, 1)); }
};

struct RangeFloatValue {
    float startValue = 0.0f;
    float endValue = 0.0f;
    FIELDS(startValue, endValue)

    float GetRandomValue() const { return Random::Range(startValue, endValue); }
    // A ratio of 0.25 between 2 and 6 gives 3.
    float GetRatioValue(float ratio) const { return Lerp(startValue, endValue, ratio); }
};
