#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

using std::numbers::pi;

double Fraction(double value) {
    return value - std::floor(value);
}

// A saw whose jump is rounded off over two samples, which keeps high notes from aliasing. It
// falls, so that it is in phase with a sine and the two add up when layered.
double Saw(double phase, double step) {
    double value = 1 - 2 * phase;
    if (phase < step) {
        const double distance = 1 - phase / step;
        value -= distance * distance;
    } else if (phase > 1 - step) {
        const double distance = 1 - (1 - phase) / step;
        value += distance * distance;
    }
    return value;
}

}  // namespace

Oscillator::Oscillator(Wave shape, unsigned seed, double startPhase)
    : wave(shape), random(seed * 2654435761U), phase(startPhase) {}

double Oscillator::Next(double hertz, double bend) {
    const double step = hertz / kSampleRate;
    if (step >= 0.5) {
        return 0;  // an overtone too high to be sampled
    }
    const double position = Fraction(phase + bend);
    phase = Fraction(phase + step);

    switch (wave) {
        case Wave::Sine: return std::sin(2 * pi * position);
        case Wave::Triangle: return 1 - 4 * std::abs(Fraction(position + 0.25) - 0.5);
        case Wave::Saw: return Saw(position, step);
        case Wave::Square: return Saw(position, step) - Saw(Fraction(position + 0.5), step);
        case Wave::Pluck: return NextPluck(hertz);
        case Wave::Noise: return NextNoise();
        case Wave::Crackle:
            // On average `hertz` clicks a second, tall because a filter spreads each one out.
            return std::abs(NextNoise()) < step ? 6 * NextNoise() : 0;
    }
    return 0;
}

double Oscillator::NextNoise() {
    return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

// One period of a rough saw goes round a delay line and is smoothed on every pass, so the overtones
// die first, as they do on a string.
double Oscillator::NextPluck(double hertz) {
    const double period = kSampleRate / hertz;
    const double source = static_cast<double>(string.size()) - period;
    if (source < 1) {
        string.push_back(0.7 * (1 - 2 * phase) + 0.4 * NextNoise());
        return string.back();
    }
    const auto read = [this](double position) {
        const auto index = static_cast<size_t>(position);
        return std::lerp(string[index], string[index + 1], Fraction(position));
    };
    string.push_back((read(source - 0.5) + read(source + 0.5)) / 2);
    return string.back();
}

void Filter::Tune(double hertz, double resonance) {
    step = std::tan(pi * std::min(hertz / kSampleRate, 0.45));
    damping = 1 / resonance;
    scale = 1 / (1 + step * (step + damping));
}

Filter::Output Filter::Next(double input) {
    const double band = (bandState + step * (input - lowState)) * scale;
    const double low = lowState + step * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return {.low = low, .band = band, .high = input - damping * band - low};
}

}  // namespace Synth
