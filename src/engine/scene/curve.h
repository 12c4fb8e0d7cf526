#pragma once

#include <vector>

#include "engine/scene/color.h"

class Archive;

// A number that changes over time, as keys joined by cubic pieces. It holds its end values outside its keys.
//
// In a file it is a number (a constant) or a list of keys: [time, value] runs straight to its neighbours,
// [time, value, slope] passes through smoothly, and [time, value, slopeIn, slopeOut] gives each side its own.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    std::vector<Key> keys;  // in order of time

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;  // 0 without keys
};

// A colour that changes from time 0 to time 1.
//
// In a file it is one colour, a list of evenly spaced colours, or a list of [time, colour].
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    std::vector<Key> keys;  // in order of time

    static Gradient Between(Color from, Color to);

    Color Evaluate(float time) const;  // white without keys
};

void Transfer(Archive& archive, AnimationCurve& curve);
void Transfer(Archive& archive, Gradient& gradient);
