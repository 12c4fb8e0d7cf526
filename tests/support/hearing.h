#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/audio_output.h"
#include "support/frames.h"

// What the loopback device heard, with full scale at 1.
struct Heard {
    float left = 0.0f;  // root mean square
    float right = 0.0f;
    float peak = 0.0f;
};

// Runs frames and measures their sound. Call AudioOutput::OpenLoopback before anything plays.
inline Heard ListenFor(float seconds) {
    AudioOutput::TakeRecording();
    RunSeconds(seconds);
    const std::vector<float> samples = AudioOutput::TakeRecording();

    std::array<double, 2> energy{};
    float peak = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy[i % 2] += samples[i] * samples[i];
        peak = std::max(peak, std::abs(samples[i]));
    }
    const double frames = static_cast<double>(samples.size()) / 2.0;
    return {static_cast<float>(std::sqrt(energy[0] / frames)), static_cast<float>(std::sqrt(energy[1] / frames)), peak};
}
