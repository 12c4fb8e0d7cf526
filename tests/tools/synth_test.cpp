/*
 * Runs the synthesiser as a program of its own on small recipes and measures the wav file it
 * writes: pitch, length, the seam of a loop and loudness. Render writes the instrument and the
 * recipe into the data folder, starts the program there and returns either the samples or the
 * error output. The last test renders nothing; it measures the finished sounds among the game's
 * assets.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"

namespace {

// These offsets hold for a wav file with the plain 44-byte header. A file with further chunks
// before its samples would be read wrongly.
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kChannelCountOffset = 22;
constexpr int kSampleRate = 44100;

// The first channel of a file that the synthesiser wrote.
std::vector<int> FirstChannel(const std::string& wav) {
    // Reads the low byte of the channel count, which is enough for small counts: a stereo frame is
    // 2 * 2 = 4 bytes. On a missing or cut-off file `at` throws, so the test fails here.
    const std::size_t frameSize = sizeof(std::int16_t) * wav.at(kChannelCountOffset);
    std::vector<int> samples;
    // The condition drops an incomplete frame at the end, so the copy below stays inside the file.
    for (std::size_t at = kHeaderSize; at + frameSize <= wav.size(); at += frameSize) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &wav[at], sizeof sample);
        samples.push_back(sample);
    }
    return samples;
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// Only one half is filled: the errors after a failure, the samples after a success.
struct Rendering {
    bool succeeded = false;
    std::string errors;
    std::vector<int> samples;
};

// Runs the synthesiser on a recipe that may use one instrument, "tone", which rings on for half a second.
Rendering Render(std::string_view recipe) {
    const std::filesystem::path folder = DataFolder::Path();
    std::filesystem::create_directories(folder / "instruments");
    std::ofstream(folder / "instruments/tone.json") << R"({"layers": [{"wave": "sine", "release": 0.5}]})";
    std::ofstream(folder / "recipe.json") << recipe;

    // The synthesiser is expected in the same folder as the running test program.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakkan-synth");
    // $EMULATOR is left unquoted, so it vanishes from the command when it is not set. The error
    // output goes to a file, from which a failed run is reported.
    const std::string command =
        fmt::format("cd '{}' && $EMULATOR '{}' recipe.json out.wav 2> errors", folder.string(), program.string());
    if (std::system(command.c_str()) != 0) return {.errors = ReadFile(folder / "errors")};
    return {.succeeded = true, .samples = FirstChannel(ReadFile(folder / "out.wav"))};
}

// Of the tenth of a second from `start` on.
double Hertz(const std::vector<int>& samples, double start) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    int rises = 0;
    // Counts the steps from below zero to zero or above, one per period. 44 of them in a tenth of
    // a second are 440 Hz, so the result comes in steps of 10, the tolerance the tests use.
    for (std::size_t i = first; i < first + kSampleRate / 10; ++i) rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return rises * 10.0;
}

TEST(Synth, PlaysNotesAndChordDegreesInTuneAndInTime) {
    // At tempo 60 with one step per beat, each step lasts a second and a bar four. The numbers are
    // degrees of the bar's chord: over C, 3 is E5 at 659 Hz; over Am the lowest A from C5 up is
    // A5, so 1 is 880 Hz and 3 is C6 at 1047 Hz. A gate of 0.3 and a release of 0.5 let each note
    // end before the next second.
    const Rendering tune = Render(R"({"tempo": 60, "chords": "C Am", "tracks": [
        {"instrument": "tone", "stepsPerBeat": 1, "gate": 0.3, "lowestRoot": "C5", "notes": "A4 3 . Bb5 | 1 3"}]})");
    ASSERT_TRUE(tune.succeeded) << tune.errors;
    const std::pair<double, double> expected[] = {{0, 440}, {1, 659}, {3, 932}, {4, 880}, {5, 1047}};
    for (const auto& [second, hertz] : expected) EXPECT_NEAR(Hertz(tune.samples, second + 0.1), hertz, 10);
}

TEST(Synth, ALoopRingsOnOverItsOwnBeginning) {
    // Four beats at tempo 120 last two seconds. The note starts at 1.5 seconds and rings past the
    // end, so its tail has to sound at the beginning.
    const Rendering loop = Render(R"({"loop": true, "tempo": 120, "chords": "C", "tracks": [
        {"instrument": "tone", "stepsPerBeat": 1, "notes": ". . . A2"}]})");
    ASSERT_EQ(loop.samples.size(), 2U * kSampleRate) << loop.errors;
    EXPECT_NEAR(Hertz(loop.samples, 0.0), 110, 10);
    // Carries the line through the last two samples one step further. The first sample has to land
    // there, or the loop would click at its seam.
    const int slope = loop.samples.back() - loop.samples[loop.samples.size() - 2];
    EXPECT_NEAR(loop.samples.front(), loop.samples.back() + slope, 10);
}

TEST(Synth, ABadRecipeNamesItsField) {
    // Each recipe has one mistake, and the complaint has to lead to it, with the index of the
    // layer or track where there is one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"wave": "sine"}, {"wave": "sine", "decya": 1}]})", "layers[1].decya: unknown field"},
        {R"({"layers": [{"wave": "sine", "pitch": [440, 0]}]})", "layers[0].pitch: expected numbers above 0"},
        {R"({"tracks": [{"instrument": "tuba", "notes": "C4"}]})", "tracks[0].instrument: there is no"},
        {R"({"tracks": [{"instrument": "tone", "notes": "C4 H4"}]})", "tracks[0].notes: expected a note"},
        {R"({"tracks": [{"instrument": "tone", "notes": "C4 D4 | E4"}]})", "does not end a whole bar"},
        {R"({"loop": true, "chords": "C", "tracks": [{"instrument": "tone", "notes": "1 3 5"}]})", "do not fill"},
        {R"({"layers": [)", "recipe.json: "},
        {"{}", "makes no sound"},
    };
    for (const auto& [recipe, complaint] : cases) EXPECT_THAT(Render(recipe).errors, testing::HasSubstr(complaint));
}

TEST(Synth, EveryRecipeOfTheGameIsAudibleAndLeavesHeadroom) {
    const std::vector<std::string> recipes = Assets::List("sounds", ".json");
    ASSERT_FALSE(recipes.empty());
    for (const std::string& name : recipes) {
        // Instruments are parts of other recipes and have no sound file of their own to measure.
        if (name.starts_with("sounds/instruments/")) continue;
        const std::filesystem::path wav = Assets::Path(name + ".wav");
        // A wav file right beside its recipe counts as a recording, not as the synthesiser's work,
        // and is not held to these limits.
        const bool isRecording = wav.parent_path() == Assets::Path(name + ".json").parent_path();
        if (isRecording) continue;

        const std::vector<int> samples = FirstChannel(ReadFile(wav));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak of 16-bit samples can reach 32767, so staying below 29000 leaves about one
        // decibel. The samples are ints, so negating -32768 does not overflow.
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(29000))) << name;
    }
}

}  // namespace
