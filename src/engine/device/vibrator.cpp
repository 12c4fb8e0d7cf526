/*
 * Builds vibrations and refuses malformed ones, so that a player can index lengths and amplitudes
 * together and follow repeat without checks of its own.
 */
#include "engine/device/vibrator.h"

#include <algorithm>
#include <stdexcept>

VibrationEffect VibrationEffect::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    // The spans point at this function's own parameters, which is enough because CreateWaveform
    // copies them into vectors.
    return CreateWaveform({&milliseconds, 1}, {&amplitude, 1}, kNoRepeat);
}

VibrationEffect VibrationEffect::CreateWaveform(std::span<const std::int64_t> lengths, std::span<const int> amplitudes,
                                                int repeat) {
    if (lengths.size() != amplitudes.size()) {
        throw std::invalid_argument("a vibration needs one amplitude for each length");
    }
    if (std::ranges::any_of(lengths, [](std::int64_t length) { return length < 0; })) {
        throw std::invalid_argument("a vibration's lengths cannot be negative");
    }
    if (std::ranges::any_of(amplitudes, [](int amplitude) { return amplitude < 0 || amplitude > kMaxAmplitude; })) {
        throw std::invalid_argument("a vibration's amplitudes lie between 0 and 255");
    }
    // Three segments allow a repeat from -1 to 2, and none allow only -1. The signed size matters:
    // against an unsigned one, -1 would convert to a huge number and be refused.
    if (repeat < kNoRepeat || repeat >= std::ssize(lengths)) {
        throw std::invalid_argument("a vibration cannot repeat from a segment that it lacks");
    }
    return {{lengths.begin(), lengths.end()}, {amplitudes.begin(), amplitudes.end()}, repeat};
}
