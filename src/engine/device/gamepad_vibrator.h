#pragma once

#include <cstddef>

#include "engine/device/vibrator.h"
#include "engine/scene/ref.h"

// Plays vibrations on the current gamepad's motors, a segment at a time as the frames go by. With no gamepad, or
// one that cannot rumble, nothing is felt.
class GamepadVibrator : public Vibrator, public Referable {
public:
    GamepadVibrator();

    void Vibrate(const VibrationEffect& effect) override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override;

private:
    void StartSegment(std::size_t index);
    void Advance();

    VibrationEffect playing;
    std::size_t segment = 0;
    double segmentEnd = 0.0;  // real time in seconds
};
