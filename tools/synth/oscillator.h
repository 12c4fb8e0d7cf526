#pragma once

#include <random>
#include <vector>

#include "recipe.h"

namespace Synth {

// Produces one wave, a sample at a time. Its noise depends only on the seed, so a recipe always
// renders to the same file.
class Oscillator {
public:
    Oscillator(Wave shape, unsigned seed, double startPhase);

    // `bend` shifts the phase, in cycles, for frequency modulation.
    double Next(double hertz, double bend);

private:
    double NextNoise();
    double NextPluck(double hertz);

    Wave wave;
    std::minstd_rand random;
    double phase;                // cycles
    std::vector<double> string;  // everything a plucked string has played so far
};

// A resonant two-pole filter whose cutoff may move while it runs.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    void Tune(double hertz, double resonance);
    Output Next(double input);

private:
    double step = 0;
    double damping = 1;
    double scale = 1;
    double bandState = 0;
    double lowState = 0;
};

}  // namespace Synth
