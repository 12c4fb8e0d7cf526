/*
 * Reads a recipe file, and the instrument files it names, into the plain structures that are
 * rendered later. ReadRecipe reads the settings shared by all tracks first, then passes them down
 * to ReadTrack, which turns notation into steps, stretches them over the loop and only then into
 * timed notes. Ranges are checked as each field is read, and each object is searched for unread
 * fields once its reader is done. Sweep::At, at the end, is used on the results and relies on
 * those ranges.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "json_object.h"
#include "score.h"

namespace Synth {
namespace {

constexpr double kHighestPitch = 20000;  // hertz
constexpr double kLongestTime = 60;      // seconds

// Runs a reader of notation and blames the field `key` for what it throws.
template <typename Reader>
auto ReadNotation(const JsonObject& json, const std::string& key, Reader reader) {
    // The notation parsers throw std::invalid_argument without knowing the field. A
    // std::runtime_error from JsonObject is not caught here, so it keeps the place it already
    // names.
    try {
        return reader();
    } catch (const std::invalid_argument& error) {
        json.Fail(key, error.what());
    }
}

Wave ReadWave(JsonObject& json) {
    static const std::map<std::string, Wave> kWaves = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},        {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}};
    const auto found = kWaves.find(json.Text("wave"));
    if (found == kWaves.end()) {
        json.Fail("wave", "expected sine, triangle, saw, square, pluck, noise or crackle");
    }
    return found->second;
}

// A missing field and an empty list both give the fallback. Numbers admits only values above 0,
// which Sweep::At needs for its ratios.
Sweep ReadSweep(JsonObject& json, const std::string& key, double highest, const Sweep& fallback = {}) {
    const Sweep sweep{json.Numbers(key, highest)};
    return sweep ? sweep : fallback;
}

Wobble ReadWobble(JsonObject json, double deepest) {
    const Wobble wobble{.rate = json.Number("rate", 0, 0, 500), .depth = json.Number("depth", 0, 0, deepest)};
    json.RejectUnreadFields();
    return wobble;
}

void ReadRepeat(JsonObject json, Layer& layer) {
    // The cast drops any fraction, so a count of 2.9 plays twice.
    layer.repeat = static_cast<int>(json.Number("count", 1, 1, 500));
    layer.repeatGap = ReadSweep(json, "gap", kLongestTime, {{0.1}});
    layer.repeatRatio = ReadSweep(json, "ratio", 64, layer.repeatRatio);
    layer.repeatGain = ReadSweep(json, "gain", 16, layer.repeatGain);
    json.RejectUnreadFields();
}

Layer ReadLayer(JsonObject& json) {
    Layer layer;
    layer.wave = ReadWave(json);
    layer.pitch = ReadSweep(json, "pitch", kHighestPitch);
    layer.ratio = ReadSweep(json, "ratio", 64, layer.ratio);
    layer.detune = json.Number("detune", layer.detune, 0, 1200);
    layer.fmRatio = json.Number("fmRatio", layer.fmRatio, 0, 64);
    layer.fmDepth = ReadSweep(json, "fmDepth", 64);
    layer.vibrato = ReadWobble(json.Object("vibrato"), 24);
    layer.tremolo = ReadWobble(json.Object("tremolo"), 1);

    layer.start = json.Number("start", layer.start, 0, kLongestTime);
    // Has tells a missing length from a given one, so that the optional stays empty and the layer
    // follows the note. The 0 passed as fallback is never used.
    if (json.Has("length")) {
        layer.length = json.Number("length", 0, 0.001, kLongestTime);
    }
    layer.attack = json.Number("attack", layer.attack, 0.0001, kLongestTime);
    layer.decay = json.Number("decay", layer.decay, 0, kLongestTime);
    layer.sustain = json.Number("sustain", layer.sustain, 0, 1);
    layer.release = json.Number("release", layer.release, 0.001, kLongestTime);
    layer.gain = json.Number("gain", layer.gain, 0, 16);

    layer.lowpass = ReadSweep(json, "lowpass", kHighestPitch);
    layer.bandpass = ReadSweep(json, "bandpass", kHighestPitch);
    layer.highpass = ReadSweep(json, "highpass", kHighestPitch);
    layer.resonance = json.Number("resonance", layer.resonance, 0.3, 40);
    layer.drive = json.Number("drive", layer.drive, 0, 50);

    ReadRepeat(json.Object("repeat"), layer);
    json.RejectUnreadFields();
    return layer;
}

std::vector<Layer> ReadLayers(JsonObject& json) {
    std::vector<Layer> layers;
    for (JsonObject& layer : json.Objects("layers")) {
        layers.push_back(ReadLayer(layer));
    }
    return layers;
}

// Instruments lie in the folder "instruments" beside the recipe. An instrument file may hold
// `layers` and nothing else, since any other field is left unread and rejected.
std::vector<Layer> ReadInstrument(JsonObject& track, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "instruments" / (track.Text("instrument") + ".json");
    if (!exists(file)) {
        track.Fail("instrument", "there is no " + file.string());
    }
    JsonObject json = JsonObject::Load(file);
    std::vector<Layer> layers = ReadLayers(json);
    json.RejectUnreadFields();
    return layers;
}

// A track has either its `notes`, or `patterns` and the order to `play` them in: "intro verse*2 rest*8".
Steps ReadSteps(JsonObject& track, const Phrasing& phrasing) {
    // With `notes` present, `patterns` and `play` are never read, so a track that has both forms
    // is rejected later as having an unknown field.
    if (track.Has("notes")) {
        return ReadNotation(track, "notes", [&] { return ParseSteps(track.Text("notes"), phrasing); });
    }
    // "rest" is one bar of silent steps, so "rest*8" is eight bars. A pattern of the same name in
    // the file replaces it.
    std::map<std::string, Steps> patterns = {{"rest", Steps(phrasing.StepsPerBar(), ".")}};
    JsonObject json = track.Object("patterns");
    for (const std::string& name : json.Keys()) {
        patterns[name] = ReadNotation(json, name, [&] { return ParseSteps(json.Text(name), phrasing); });
    }

    Steps steps;
    for (const std::string& entry : SplitWords(track.Text("play"))) {
        const size_t star = entry.find('*');
        const auto pattern = patterns.find(entry.substr(0, star));
        // Without a star the entry plays once. For "verse*2" the name is "verse" and the count 2;
        // a count without digits reads as 0 and is refused below.
        const long times = star == std::string::npos ? 1 : std::strtol(entry.c_str() + star + 1, nullptr, 10);
        if (pattern == patterns.end() || times < 1 || times > 999) {
            track.Fail("play", "expected a pattern or pattern*count, found \"" + entry + "\"");
        }
        for (long time = 0; time < times; ++time) {
            steps.insert(steps.end(), pattern->second.begin(), pattern->second.end());
        }
    }
    return steps;
}

// A track shorter than the loop goes round until it fills it.
Steps FillLoop(const JsonObject& track, const Steps& steps, size_t loopSteps) {
    // The steps must fit a whole number of times. For a loop of 64 steps, 16 are repeated four
    // times, while 24 and 128 both fail. The check for empty steps comes first because it guards
    // the division.
    if (steps.empty() || loopSteps % steps.size() != 0) {
        track.Fail(track.Has("notes") ? "notes" : "play",
                   std::to_string(steps.size()) + " steps do not fill the loop's " + std::to_string(loopSteps));
    }
    Steps filled;
    while (filled.size() < loopSteps) {
        filled.insert(filled.end(), steps.begin(), steps.end());
    }
    return filled;
}

// `phrasing` is a copy, so what one track sets does not carry over to the next. `reverb` is the
// recipe's own value and serves as the default.
Track ReadTrack(JsonObject& json, Phrasing phrasing, bool loop, const std::filesystem::path& folder, double reverb) {
    phrasing.stepsPerBeat = static_cast<int>(json.Number("stepsPerBeat", phrasing.stepsPerBeat, 1, 16));
    phrasing.gate = json.Number("gate", phrasing.gate, 0.05, 4);
    phrasing.transpose = static_cast<int>(json.Number("transpose", 0, -48, 48));
    phrasing.lowestRoot = ReadNotation(json, "lowestRoot", [&] { return ParseKey(json.Text("lowestRoot", "C3")); });

    Steps steps = ReadSteps(json, phrasing);
    // The steps are repeated here, not the finished notes, because a chord degree takes its pitch
    // from the bar it falls in. One bar of "1 3 5" thus follows the chords through the whole loop.
    if (loop) {
        steps = FillLoop(json, steps, phrasing.chords.size() * phrasing.StepsPerBar());
    }

    Track track;
    track.instrument = ReadInstrument(json, folder);
    // Unknown note names come to light only here, when the patterns have already been joined, so
    // the message names `patterns` as a whole.
    track.notes =
        ReadNotation(json, json.Has("notes") ? "notes" : "patterns", [&] { return PlaySteps(steps, phrasing); });
    track.gain = json.Number("gain", track.gain, 0, 16);
    track.pan = json.Number("pan", track.pan, -1, 1);
    track.reverb = json.Number("reverb", reverb, 0, 1);
    json.RejectUnreadFields();
    return track;
}

}  // namespace

// Needs at least one point, so callers test the sweep first. Progress outside 0 to 1 holds the
// first or last point.
double Sweep::At(double progress) const {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= points.size()) {
        return points.back();
    }
    // For points 100 and 400, a progress of 0.5 gives 100 * 4^0.5 = 200, not the 250 of a straight
    // line.
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<double>(index));
}

Recipe ReadRecipe(const std::filesystem::path& file) {
    JsonObject json = JsonObject::Load(file);
    Recipe recipe;
    recipe.loudness = json.Number("loudness", recipe.loudness, -60, 0);
    recipe.room = json.Number("room", recipe.room, 0.1, 10);
    const double reverb = json.Number("reverb", 0, 0, 1);

    Phrasing phrasing;
    // Seconds per beat: a tempo of 120 gives 0.5.
    phrasing.beatLength = 60 / json.Number("tempo", 120, 20, 600);
    phrasing.chords = ReadNotation(json, "chords", [&] { return ParseChords(json.Text("chords")); });
    const bool loop = json.Flag("loop");
    if (loop) {
        // The number of chords sets the length of the loop in bars, so without chords there would
        // be nothing to measure it by.
        if (phrasing.chords.empty()) {
            json.Fail("chords", "a loop needs one chord for each of its bars");
        }
        recipe.loopLength = static_cast<double>(phrasing.chords.size()) * kBeatsPerBar * phrasing.beatLength;
    }

    // The recipe's own layers are an instrument that is struck once.
    if (json.Has("layers")) {
        // The strike lasts one beat and sounds at 440 hertz, which matters to layers that give no
        // length or pitch of their own.
        const Note strike{.length = phrasing.beatLength, .pitch = 440};
        recipe.tracks.push_back({.instrument = ReadLayers(json), .notes = {strike}, .reverb = reverb});
    }
    for (JsonObject& track : json.Objects("tracks")) {
        recipe.tracks.push_back(ReadTrack(track, phrasing, loop, file.parent_path(), reverb));
    }
    json.RejectUnreadFields();
    return recipe;
}

}  // namespace Synth
