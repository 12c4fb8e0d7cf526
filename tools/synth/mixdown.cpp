/*
 * Turns a recipe into finished channels of samples. MixDown renders each track dry into the
 * channels and, by its reverb share, into one mono send, from which each channel gets its own
 * reverberation. The steps after that depend on their order: the tail is folded into a loop before
 * the loudness is set, because the overlap raises the level, and an effect is trimmed afterwards,
 * because the threshold for silence is absolute.
 */
#include "mixdown.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>

#include "oscillator.h"
#include "reverb.h"
#include "voice.h"

namespace Synth {
namespace {

constexpr double kCeiling = 0.84;        // -1.5 dB
constexpr double kSilence = 0.001;       // -60 dB
constexpr double kLoudnessWindow = 0.1;  // seconds
constexpr double kFadeOut = 0.01;        // seconds
constexpr double kLowestFrequency = 28;  // hertz

// A tune plays the same few notes over and over, so each is rendered once.
Samples RenderTrack(const Track& track) {
    std::map<std::pair<double, double>, Samples> rendered;
    Samples samples;
    for (const Note& note : track.notes) {
        // The gain is left out of the key and applied while mixing, so loud and soft strikes of a
        // note share one rendering.
        Samples& sound = rendered[{note.pitch, note.length}];
        if (sound.empty()) {
            sound = RenderNote(track.instrument, note.pitch, note.length);
        }
        MixInto(samples, sound, ToSamples(note.start), note.gain * track.gain);
    }
    return samples;
}

// Keeps the power constant across the stereo field, as the squares of both gains add up to 2. The
// centre gives 1 on each side; hard left gives about 1.41 and 0.
double PanGain(double pan, size_t channel) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    return std::numbers::sqrt2 * (channel == 0 ? std::cos(angle) : std::sin(angle));
}

// What lies below hearing only uses up headroom.
void RemoveRumble(Samples& samples) {
    Filter filter;
    filter.Tune(kLowestFrequency, 0.7);
    for (float& sample : samples) {
        sample = static_cast<float>(filter.Next(sample).high);
    }
}

// Whatever still rings at the end sounds over the beginning, as it would on the next time round.
void FoldIntoLoop(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) {
        // With a length of 100, sample 250 lands on 50. Targets lie below `length` and sources do
        // not, so nothing is folded twice.
        samples[index % length] += samples[index];
    }
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < kSilence) {
        samples.pop_back();
    }
    const size_t fade = std::min(ToSamples(kFadeOut), samples.size());
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        // The last sample becomes 0 and the factor grows towards 1 going backwards, which avoids a
        // click at the cut.
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
}

// Brings the loudest stretch to `decibels`, or as near as the peaks allow.
void SetLoudness(std::vector<Samples>& channels, double decibels) {
    const size_t window = ToSamples(kLoudnessWindow);
    double peak = 0;
    double mostEnergy = 0;
    for (const Samples& samples : channels) {
        double energy = 0;
        for (size_t index = 0; index < samples.size(); ++index) {
            const double entering = samples[index];
            const double leaving = index < window ? 0 : samples[index - window];
            // A running sum of squares over the last 4410 samples, which saves adding up the whole
            // window for each sample.
            energy += entering * entering - leaving * leaving;
            mostEnergy = std::max(mostEnergy, energy);
            peak = std::max(peak, std::abs(entering));
        }
    }
    if (peak < kSilence) {
        throw std::runtime_error("the recipe makes no sound");
    }
    const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
    // For -16 dB the target is 0.158. A loudness of 0.05 asks for a gain of 3.17, but a peak of
    // 0.4 allows only 0.84 / 0.4 = 2.1, so 2.1 is used. One gain for both channels keeps the
    // stereo balance.
    const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / loudness, kCeiling / peak));
    for (Samples& samples : channels) {
        for (float& sample : samples) {
            sample *= gain;
        }
    }
}

}  // namespace

std::vector<Samples> MixDown(const Recipe& recipe) {
    const bool loop = recipe.loopLength > 0;
    std::vector<Samples> channels(loop ? 2 : 1);
    Samples sentToRoom;
    for (const Track& track : recipe.tracks) {
        const Samples samples = RenderTrack(track);
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            MixInto(channels[channel], samples, 0, loop ? PanGain(track.pan, channel) : 1);
        }
        MixInto(sentToRoom, samples, 0, track.reverb);
    }

    for (size_t channel = 0; channel < channels.size(); ++channel) {
        MixInto(channels[channel], Reverberate(sentToRoom, recipe.room, channel), 0, 1);
        // The filter starts from rest, so it runs before the folding; afterwards its settling
        // would be heard at the seam of the loop.
        RemoveRumble(channels[channel]);
        if (loop) {
            FoldIntoLoop(channels[channel], ToSamples(recipe.loopLength));
        }
    }
    SetLoudness(channels, recipe.loudness);
    if (!loop) {
        TrimTail(channels.front());
    }
    return channels;
}

}  // namespace Synth
