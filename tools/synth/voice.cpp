/*
 * Renders a note by giving each repeat of each layer its own voice and mixing the results into one
 * buffer. A voice works sample by sample: oscillators are summed, filtered, multiplied by the
 * envelope and, if asked, distorted. Slower values such as frequency, level and filter cutoffs are
 * refreshed at intervals and kept in fields that the per-sample steps read, so a refresh must come
 * before the first sample.
 */
#include "voice.h"

#include <algorithm>
#include <numbers>

#include "oscillator.h"

namespace Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kFortyDecibels = 4.6;  // as a natural logarithm

// Sweeps and wobbles are worked out once for this many samples.
constexpr size_t kControlInterval = 16;

// One sounding of one layer: oscillators, then filters, then the envelope and the drive.
class Voice {
public:
    Voice(const Layer& settings, double notePitch, double pitchRatio, double heldFor, unsigned seed)
        : layer(settings), note(notePitch), ratio(pitchRatio), length(heldFor) {
        strands.push_back({Oscillator(layer.wave, seed, 0), 1});
        if (layer.detune > 0) {
            // Detune is in cents, 1200 to the octave: 12 gives a ratio of about 1.007, with one
            // strand that far above the note and one as far below.
            const double apart = std::exp2(layer.detune / 1200);
            strands.push_back({Oscillator(layer.wave, seed + 101, 0.13), apart});
            strands.push_back({Oscillator(layer.wave, seed + 202, 0.79), 1 / apart});
        }
    }

    Samples Render() {
        // The release comes on top of the held length, so progress passes 1 while the note fades.
        Samples samples(ToSamples(length + layer.release));
        for (size_t index = 0; index < samples.size(); ++index) {
            const double time = static_cast<double>(index) / kSampleRate;
            if (index % kControlInterval == 0) {
                UpdateControls(time);
            }
            double value = Filtered(Oscillate()) * Envelope(time);
            if (layer.drive > 0) {
                // Dividing by tanh(drive) keeps 1 at 1 while lifting quieter values: with a drive
                // of 2, 0.5 becomes about 0.79.
                value = std::tanh(value * layer.drive) / std::tanh(layer.drive);
            }
            samples[index] = static_cast<float>(value);
        }
        return samples;
    }

private:
    struct Strand {
        Oscillator oscillator;
        double ratio;
    };

    void UpdateControls(double time) {
        const double progress = time / length;
        const double semitones = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
        // A layer with its own pitch sweep ignores the note played, though the ratios and vibrato
        // below still apply.
        hertz = layer.pitch ? layer.pitch.At(progress) : note;
        hertz *= ratio * layer.ratio.At(progress) * std::exp2(semitones / 12);
        fmDepth = layer.fmDepth ? layer.fmDepth.At(progress) : 0;

        // Starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
        level = 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.rate * time)) / 2;
        if (layer.decay > 0 && time > layer.attack) {
            // Falls from 1 towards sustain; one decay time after the attack, about 1% of the gap
            // is left.
            level *= std::lerp(layer.sustain, 1.0, std::exp(-kFortyDecibels * (time - layer.attack) / layer.decay));
        }

        const auto tune = [&](Filter& filter, const Sweep& cutoff) {
            if (cutoff) {
                filter.Tune(cutoff.At(progress), layer.resonance);
            }
        };
        tune(lowpass, layer.lowpass);
        tune(bandpass, layer.bandpass);
        tune(highpass, layer.highpass);
    }

    double Oscillate() {
        double bend = 0;
        if (fmDepth > 0) {
            bend = fmDepth * modulator.Next(hertz * layer.fmRatio, 0) / kTurn;
        }
        double sum = 0;
        for (Strand& strand : strands) {
            sum += strand.oscillator.Next(hertz * strand.ratio, bend);
        }
        // The square root keeps three detuned strands from sounding much louder than one.
        return sum / std::sqrt(static_cast<double>(strands.size()));
    }

    double Filtered(double value) {
        if (layer.lowpass) {
            value = lowpass.Next(value).low;
        }
        if (layer.bandpass) {
            value = bandpass.Next(value).band;
        }
        if (layer.highpass) {
            value = highpass.Next(value).high;
        }
        return value;
    }

    double Envelope(double time) const {
        const double rise = std::min(time / layer.attack, 1.0);
        // Stays at 1 until length has passed; halfway through the release it is 0.5, squared to
        // 0.25.
        const double fall = std::clamp(1 - (time - length) / layer.release, 0.0, 1.0);
        return rise * level * fall * fall;
    }

    // Held by reference, so the layer must outlive the voice.
    const Layer& layer;
    double note;  // hertz
    double ratio;
    double length;  // seconds

    std::vector<Strand> strands;
    Oscillator modulator{Wave::Sine, 1, 0};
    Filter lowpass;
    Filter bandpass;
    Filter highpass;

    double hertz = 0;
    double fmDepth = 0;
    double level = 1;
};

}  // namespace

Samples RenderNote(const std::vector<Layer>& instrument, double pitch, double length) {
    Samples samples;
    unsigned seed = 1;
    for (const Layer& layer : instrument) {
        double start = layer.start;
        for (int round = 0; round < layer.repeat; ++round) {
            // Runs from 0 to 1 over the repeats: three give 0, 0.5 and 1, while a single one gives
            // 0 without dividing by zero.
            const double progress = round / std::max(layer.repeat - 1.0, 1.0);
            Voice voice(layer, pitch, layer.repeatRatio.At(progress), layer.length.value_or(length), seed++);
            MixInto(samples, voice.Render(), ToSamples(start), layer.gain * layer.repeatGain.At(progress));
            start += layer.repeatGap.At(progress);
        }
    }
    return samples;
}

}  // namespace Synth
