#pragma once

#include <string>

#include "engine/storage/record.h"

// The published easing curves.
// clang-format off
enum class MotionEase {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on
ENUM_NAMES(MotionEase, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

// `progress` is clamped to the range from 0 to 1, and both ends are exact.
float EvaluateEase(MotionEase ease, float progress);

// How one run leads into the next. Incremental goes on from where the last run ended.
enum class MotionLoop { Restart, BackAndForth, Incremental };
ENUM_NAMES(MotionLoop, Restart, BackAndForth, Incremental)

// What the angles of a rotation mean.
enum class MotionTurn {
    Shortest,    // a pose, reached the short way round
    Unwrapped,   // a pose, reached by plain numbers, so 720 makes two turns
    AddInWorld,  // an amount to turn by, about the world's axes
    AddLocally,  // an amount to turn by, about the target's own axes
};
ENUM_NAMES(MotionTurn, Shortest, Unwrapped, AddInWorld, AddLocally)

// A knock that dies away: the target swings out by `punch`, then to and fro, and ends where it began.
struct MotionPunch {
    Vector3 punch = kZero;
    int vibrato = 10;         // swings a second
    float elasticity = 1.0f;  // from 0 to 1: how far it swings back beyond its start
};

// Jerks in random directions that end where they began.
struct MotionShake {
    Vector3 strength = kOne;   // the reach along each axis
    int vibrato = 10;          // jerks a second
    float randomness = 90.0f;  // degrees that a jerk may stray from going straight back
    bool fadeOut = true;
};

// What stands in for the characters that are not typed yet.
enum class MotionScramble { None, All, Uppercase, Lowercase, Numerals, Custom };
ENUM_NAMES(MotionScramble, None, All, Uppercase, Lowercase, Numerals, Custom)

struct MotionTyping {
    bool richText = true;  // a tag appears whole and takes no time
    MotionScramble scramble = MotionScramble::None;
    std::string scrambleCharacters;  // for Custom
};
