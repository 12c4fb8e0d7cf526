#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// What a sound is made of, as read from a file in assets/sounds. docs/assets.md describes the format.
namespace Synth {

constexpr int kSampleRate = 44100;

// A positive value that glides through evenly spaced points. It moves in equal ratios, which is how
// the ear judges pitch and brightness. A sweep without points is switched off.
struct Sweep {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    double At(double progress) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

// A slow periodic change of pitch or of level.
struct Wobble {
    double rate = 0;   // hertz
    double depth = 0;  // semitones of pitch, or the share of the level
};

// One oscillator with its envelope and filters.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch;        // hertz; without it the layer follows the note played
    Sweep ratio{{1}};   // multiplies the pitch
    double detune = 0;  // cents between three stacked oscillators
    double fmRatio = 0;
    Sweep fmDepth;  // radians
    Wobble vibrato;
    Wobble tremolo;

    double start = 0;              // seconds
    std::optional<double> length;  // seconds; without it the layer lasts as long as the note
    double attack = 0.002;         // seconds
    double decay = 0;              // seconds to fall 40 dB towards `sustain`; 0 holds the level
    double sustain = 0;
    double release = 0.02;  // seconds, after `length`
    double gain = 1;

    Sweep lowpass;  // hertz, like the two below
    Sweep bandpass;
    Sweep highpass;
    double resonance = 0.7;
    double drive = 0;

    int repeat = 1;
    Sweep repeatGap;         // seconds between repeats, from the first to the last
    Sweep repeatRatio{{1}};  // multiplies the pitch of each repeat
    Sweep repeatGain{{1}};
};

struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds
    double pitch = 0;   // hertz
    double gain = 1;
};

// The notes of one instrument.
struct Track {
    std::vector<Layer> instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;     // -1 left to 1 right; only loops are stereo
    double reverb = 0;  // share sent to the room
};

struct Recipe {
    std::vector<Track> tracks;
    double loudness = -16;  // dB below full scale, of the loudest tenth of a second
    double room = 1;        // seconds for the reverberation to fall 60 dB
    double loopLength = 0;  // seconds; 0 for a sound that plays once
};

// Throws std::runtime_error naming the file, the field and what was expected.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace Synth
