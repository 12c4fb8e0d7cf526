#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A vibration with strengths: a list of segments played one after another.
struct VibrationEffect {
    static constexpr int kMaxAmplitude = 255;
    static constexpr int kNoRepeat = -1;

    std::vector<std::int64_t> lengths;  // milliseconds
    std::vector<int> amplitudes;        // one for each length; 0 is a pause
    int repeat = kNoRepeat;             // the segment to go back to after the last

    // Both throw std::invalid_argument for what no vibrator can play.
    static VibrationEffect CreateOneShot(std::int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::span<const std::int64_t> lengths, std::span<const int> amplitudes,
                                          int repeat);
};

// The device's vibrator service. A new vibration replaces the one that is playing.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    // From API level 26 on.
    virtual void Vibrate(const VibrationEffect& effect) = 0;

    // The older forms, which have no amplitude. A pattern's lengths are off, on, off, on... in milliseconds.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
};
