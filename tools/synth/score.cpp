/*
 * Translates the text notation of chords, notes and steps into numbers. ParseSteps only splits a
 * pattern into steps and checks its bar lines; PlaySteps later gives them time and pitch, looking
 * up chord degrees by bar through KeyOf. Pitches are whole semitone keys until KeyToHertz makes
 * them frequencies. Malformed notation throws std::invalid_argument, which carries the offending
 * text but no file or field, so the caller has to add those.
 */
#include "score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Synth {
namespace {

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;

// Key 69 is 440 hertz and each 12 keys double it, so key 60 gives about 261.6.
double KeyToHertz(int key) {
    return 440.0 * std::exp2((key - 69) / double{kOctave});
}

// Reads the letter and its sharp or flat off the front of `text`, as semitones above C.
int TakeLetter(std::string& text) {
    static const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (text.empty() || !kLetters.contains(text[0])) {
        throw std::invalid_argument("expected a note, found \"" + text + "\"");
    }
    int semitones = kLetters.at(text[0]);
    text.erase(0, 1);
    // Only a lower-case b is a flat; the note B is a capital. The result can leave the octave:
    // "Cb" gives -1 and "B#" gives 12.
    if (text.starts_with('#') || text.starts_with('b')) {
        semitones += text[0] == '#' ? 1 : -1;
        text.erase(0, 1);
    }
    return semitones;
}

// A note by name, or a degree of the chord of the bar.
int KeyOf(const std::string& name, size_t bar, const Phrasing& phrasing) {
    static const std::map<std::string, int> kDegrees = {{"1", 0},  {"3", 4},   {"5", 7},
                                                        {"8", 12}, {"10", 16}, {"12", 19}};
    if (!kDegrees.contains(name)) {
        return ParseKey(name);
    }
    if (phrasing.chords.empty()) {
        throw std::invalid_argument("the degree \"" + name + "\" needs the recipe's chords");
    }
    const Chord& chord = phrasing.chords[bar % phrasing.chords.size()];
    // Moves the root into the octave that starts at the lowest root. With E3 (52) as the lowest, a
    // C chord gives (0 + 12 - 4) % 12 = 8 and so key 60. The added octave keeps the sum from going
    // negative, even for a root of -1.
    const int aboveLowest = (chord.root + kOctave - phrasing.lowestRoot % kOctave) % kOctave;
    // A minor chord differs only in its third, here and an octave higher: over A3 (57), "3" gives
    // 61 in major and 60 in minor.
    const bool flattened = chord.minor && (name == "3" || name == "10");
    return phrasing.lowestRoot + aboveLowest + kDegrees.at(name) - (flattened ? 1 : 0);
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

int ParseKey(const std::string& name) {
    std::string octave = name;
    const int semitones = TakeLetter(octave);
    // Exactly one digit from 0 to 8 must remain after the letter and its sign.
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        throw std::invalid_argument("expected a note, found \"" + name + "\"");
    }
    // Octave 4 begins at (4 + 1) * 12 = 60, so "A4" is 69.
    return (octave[0] - '0' + 1) * kOctave + semitones;
}

std::vector<Chord> ParseChords(const std::string& text) {
    std::vector<Chord> chords;
    for (const std::string& name : SplitWords(text)) {
        std::string quality = name;
        const int root = TakeLetter(quality);
        if (!quality.empty() && quality != "m") {
            throw std::invalid_argument("expected a major or minor chord, found \"" + name + "\"");
        }
        chords.push_back({.root = root, .minor = quality == "m"});
    }
    return chords;
}

Steps ParseSteps(const std::string& pattern, const Phrasing& phrasing) {
    Steps steps;
    for (const std::string& word : SplitWords(pattern)) {
        // A bar line adds no step. It only checks that the steps so far make whole bars, counted
        // from the start of this pattern.
        if (word != "|") {
            steps.push_back(word);
        } else if (steps.size() % phrasing.StepsPerBar() != 0) {
            throw std::invalid_argument("the bar line after step " + std::to_string(steps.size()) +
                                        " does not end a whole bar");
        }
    }
    return steps;
}

std::vector<Note> PlaySteps(const Steps& steps, const Phrasing& phrasing) {
    static const std::map<std::string, double> kHits = {{"X", 1.0}, {"x", 0.7}, {"o", 0.35}};
    const double stepLength = phrasing.beatLength / phrasing.stepsPerBeat;

    std::vector<Note> notes;
    for (size_t index = 0; index < steps.size(); ++index) {
        const std::string& step = steps[index];
        // Holds were already counted by the note before them. One that follows a rest, or opens
        // the tune, stays silent.
        if (step == "." || step == "-") {
            continue;
        }
        int holds = 0;
        while (index + holds + 1 < steps.size() && steps[index + holds + 1] == "-") {
            ++holds;
        }
        // The gate scales only the last step of a held note. With steps of 0.125 seconds, two
        // holds and a gate of 0.5, the note lasts 2.5 * 0.125 = 0.3125 seconds.
        Note note{.start = static_cast<double>(index) * stepLength, .length = (holds + phrasing.gate) * stepLength};

        // Hits carry loudness instead of pitch, so they all sound at middle C, shifted by the
        // transposition.
        if (kHits.contains(step)) {
            note.pitch = KeyToHertz(kMiddleC + phrasing.transpose);
            note.gain = kHits.at(step);
            notes.push_back(note);
            continue;
        }
        std::istringstream names(step);
        // "C3+E3+G3" becomes three notes with the same start, length and gain.
        for (std::string name; std::getline(names, name, '+');) {
            note.pitch = KeyToHertz(KeyOf(name, index / phrasing.StepsPerBar(), phrasing) + phrasing.transpose);
            notes.push_back(note);
        }
    }
    return notes;
}

}  // namespace Synth
