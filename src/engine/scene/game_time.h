#pragma once

#include <cstdint>

// The game's clock, in seconds. It moves only between frames, so a run under the driver is exactly repeatable.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;  // a longer frame counts as this long

    // The scaled length of this frame; inside a physics step, the length of the step.
    static float Delta() { return isInPhysicsStep ? kPhysicsStep : delta; }
    // Scaled time since the start; inside a physics step, the time of the step.
    static float Now() { return static_cast<float>(isInPhysicsStep ? physicsNow : now); }

    // The same two in real time, which goes on at time scale 0.
    static float UnscaledDelta() { return isInPhysicsStep ? kPhysicsStep : unscaledDelta; }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }

    // For waits that must stay exact after hours of play.
    static double PreciseNow() { return now; }
    static double PreciseUnscaledNow() { return unscaledNow; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0.0f ? value : 0.0f; }

    static std::int64_t Frame() { return frame; }

private:
    friend class FrameLoop;

    static inline float scale = 1.0f;
    static inline float delta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    static inline double now = 0.0;
    static inline double unscaledNow = 0.0;
    static inline double physicsNow = 0.0;
    static inline bool isInPhysicsStep = false;
    static inline std::int64_t frame = 0;
};
