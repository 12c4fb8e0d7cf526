#pragma once

#include <string>
#include <vector>

#include "recipe.h"

// The notation of tunes. Keys are numbered in semitones, with middle C (C4) at 60. Everything here
// throws std::invalid_argument for a text it does not understand.
namespace Synth {

constexpr int kBeatsPerBar = 4;

struct Chord {
    int root = 0;  // semitones above C
    bool minor = false;
};

// What a track needs to know to turn its steps into notes.
struct Phrasing {
    double beatLength = 0.5;  // seconds
    int stepsPerBeat = 2;
    double gate = 0.9;          // the share of its last step for which a note is held
    int transpose = 0;          // semitones
    int lowestRoot = 48;        // chord roots lie in the octave from this key up
    std::vector<Chord> chords;  // one a bar

    int StepsPerBar() const { return stepsPerBeat * kBeatsPerBar; }
};

using Steps = std::vector<std::string>;

std::vector<std::string> SplitWords(const std::string& text);

// "F#3" or "Bb4".
int ParseKey(const std::string& name);

// "Dm Dm C A".
std::vector<Chord> ParseChords(const std::string& text);

// Splits a pattern into its steps, checking that every bar line stands after a whole bar.
Steps ParseSteps(const std::string& pattern, const Phrasing& phrasing);

std::vector<Note> PlaySteps(const Steps& steps, const Phrasing& phrasing);

}  // namespace Synth
