#include "reverb.h"

#include <array>

namespace Synth {
namespace {

// Delays in samples; primes, so that the echoes do not pile up on each other.
constexpr std::array<size_t, 6> kEchoDelays = {1109, 1259, 1399, 1543, 1693, 1867};
constexpr std::array<size_t, 3> kScatterDelays = {211, 347, 523};
constexpr size_t kChannelOffset = 29;

constexpr float kDullness = 0.35f;  // how much treble each reflection loses
constexpr float kScatter = 0.55f;

// Keeps a dying echo out of the denormal range, where arithmetic is very slow.
constexpr float kNoiseFloor = 1e-15f;

// One echo bouncing between two walls.
Samples Echo(const Samples& input, size_t delay, double seconds) {
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / (seconds * kSampleRate)));
    Samples output(input.size());
    float dulled = 0;
    for (size_t index = delay; index < output.size(); ++index) {
        dulled = dulled * kDullness + output[index - delay] * (1 - kDullness) + kNoiseFloor;
        output[index] = input[index - delay] + dulled * feedback;
    }
    return output;
}

// An all-pass filter: smears the echoes in time without colouring them.
Samples Scatter(const Samples& input, size_t delay) {
    Samples output(input.size());
    for (size_t index = 0; index < output.size(); ++index) {
        const float delayed = index < delay ? 0 : input[index - delay] + kScatter * output[index - delay];
        output[index] = delayed - kScatter * input[index];
    }
    return output;
}

}  // namespace

Samples Reverberate(const Samples& input, double seconds, size_t channel) {
    Samples padded = input;
    padded.resize(input.size() + ToSamples(seconds));

    Samples room;
    for (const size_t delay : kEchoDelays) {
        MixInto(room, Echo(padded, delay + channel * kChannelOffset, seconds), 0, 0.3);
    }
    for (const size_t delay : kScatterDelays) {
        room = Scatter(room, delay + channel * kChannelOffset);
    }
    return room;
}

}  // namespace Synth
