/*
 * Checks sounds by what reaches the output and by how long a source reports that it is playing.
 * OpenLoopback lets ListenFor measure the mix without a sound card, while other tests run with no
 * device or with one that fails, where playback has to keep time all the same. Clips are looked up
 * by name, either rendered by the program or read from a recording in the assets folder. Playing
 * time is measured on the unscaled clock, so it holds while game time stands still.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "support/hearing.h"
#include "support/log_capture.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A peak below this counts as silence, which leaves room for rounding in the mix.
constexpr float kSilence = 0.0001f;

AudioSource& SourceOf(std::string_view clip) {
    auto& source = Object::Create("Source").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Named(clip));
    return source;
}

// How long the source goes on playing.
float TimeToEnd(const AudioSource& source) {
    // Unscaled time still advances when a test has set the time scale to zero. The result is a
    // whole number of frames, hence the slack of a few frames in the checks.
    const float start = Time::UnscaledNow();
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    return Time::UnscaledNow() - start;
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(path, std::ios::binary) << content;
}

// Half a second of a square wave at 8000 Hz in 8 bits, with a chunk of odd size before the samples.
std::string Recording() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
    // them.
    std::string wav = "RIFF\xCE\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s;
    // The one-byte "note" chunk is followed by a pad byte, because RIFF chunks start at even
    // offsets. A reader that skips only the stated size looks for "data" one byte too early.
    wav += "note\1\0\0\0x\0data\xA0\x0F\0\0"s;
    // 8-bit samples are centred on 128, so 64 and 192 are half of full scale either way. 4000 of
    // them at 8000 Hz last 0.5 s.
    for (int i = 0; i < 4000; ++i) wav += i % 20 < 10 ? '\x40' : '\xC0';
    return wav;
}

struct Weapon {
    AudioClip shot;
    FIELDS(shot)
};

TEST(AudioClip, IsARecordFieldByName) {
    const auto weapon = FromJson<Weapon>(R"({"shot": "shot_tesla"})");
    EXPECT_EQ(weapon.shot, AudioClip::Named("shot_tesla"));
    EXPECT_EQ(ToJson(weapon), R"({"shot":"shot_tesla"})");
    EXPECT_FALSE(FromJson<Weapon>(R"({"shot": ""})").shot);
    // The message has to name the field as well as the problem.
    EXPECT_THAT([] { FromJson<Weapon>(R"({"shot": "kazoo"})"); },
                ThrowsMessage<RecordError>(HasSubstr("shot: expected the name of a sound")));
}

TEST(AudioClip, ARecordingReplacesTheRenderedSoundAndABrokenOneIsFatal) {
    WriteFile(DataFolder::Path() / "sounds/explode.wav", Recording());
    // The first 40 bytes end just after the word "note", before any samples.
    WriteFile(DataFolder::Path() / "sounds/door.wav", Recording().substr(0, 40));
    Assets::SetFolder(DataFolder::Path());
    AudioOutput::OpenLoopback();

    EXPECT_FLOAT_EQ(AudioClip::Named("explode").Length(), 0.5f);
    SourceOf("explode").Play();
    EXPECT_NEAR(ListenFor(0.5f).left, 0.5f, 0.03f);  // as loud as the file
    EXPECT_THAT([] { AudioClip::Named("door"); }, ThrowsMessage<AssetError>(HasSubstr("door.wav")));
}

// Each case holds whether or not anything can be heard.
class AudioTiming : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The source is a member and so already exists when the output opens. With the parameter
        // false nothing is opened, and the same timing has to hold.
        if (GetParam()) AudioOutput::OpenLoopback();
        length = source.Clip().Length();
    }

    static constexpr float kSlack = 3 * kTestFrame;
    AudioSource& source = SourceOf("explode");
    float length = 0.0f;
};

INSTANTIATE_TEST_SUITE_P(Loopback, AudioTiming, testing::Bool());

TEST_P(AudioTiming, FollowsRealTimePitchAndPauses) {
    // Sound ignores the game's time scale, so the clip still ends on time.
    Time::SetScale(0.0f);
    source.Play();
    EXPECT_NEAR(TimeToEnd(source), length, kSlack);

    source.pitch = 2.0f;
    source.Play();
    RunSeconds(0.2f);
    source.Pause();
    RunSeconds(2.0f);
    source.Resume();
    // Double pitch halves the playing time and the 2 s of pause do not count: a clip of 1 s would
    // have 0.5 - 0.2 = 0.3 s left.
    EXPECT_NEAR(TimeToEnd(source), length / 2.0f - 0.2f, kSlack);
}

TEST_P(AudioTiming, ALoopGoesOnThroughANewClipUntilDeactivated) {
    source.loop = true;
    source.Play();
    RunSeconds(3 * length);
    // Swapping the clip of a looping source must not stop it.
    source.SetClip(AudioClip::Named("button"));
    RunSeconds(1.0f);
    EXPECT_TRUE(source.IsPlaying());

    source.SetActive(false);
    // While inactive the source does not report that it plays, but it does once it is active
    // again.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSource, IsHeardAtItsVolumeUntilDestroyed) {
    AudioOutput::OpenLoopback();
    AudioSource& source = SourceOf("shot_shotgun");
    source.Play();
    const Heard full = ListenFor(1.0f);
    EXPECT_GT(full.left, 0.02f);
    EXPECT_NEAR(full.left, full.right, 0.001f);

    source.SetVolume(0.5f);
    source.Play();
    EXPECT_NEAR(ListenFor(1.0f).left / full.left, 0.5f, 0.02f);

    // A loop would never end by itself, so the silence below is due to the destruction.
    source.loop = true;
    source.Play();
    Destroy(source.GetObject());
    RunSeconds(0.1f);
    EXPECT_LT(ListenFor(1.0f).peak, kSilence);
}

TEST(AudioSource, InTheWorldIsHeardFromTheListener) {
    AudioOutput::OpenLoopback();
    Transform& ears = Object::Create("Ears").AddComponent<AudioListener>().GetTransform();
    // Away from the origin, so that a mix which ignored the listener's position would fail. The
    // sources below are 6, 18, 31 and 0 units from the ears.
    ears.SetPosition({100, 0, 0});
    AudioSource& source = SourceOf("shot_shotgun");
    source.spatialBlend = 1.0f;
    const auto hearAt = [&](float x) {
        source.GetTransform().SetPosition({x, 0, 0});
        source.Play();
        return ListenFor(1.0f);
    };

    const Heard close = hearAt(106);
    EXPECT_GT(close.right, close.left * 2);
    EXPECT_NEAR(hearAt(118).right / close.right, 0.5f, 0.02f);
    EXPECT_LT(hearAt(131).peak, kSilence);
    // At the ears themselves there is no direction to pan by, yet the sound has to be heard.
    EXPECT_GT(hearAt(100).left, 0.02f);

    // Facing the other way, the ears get on the left what they got on the right before.
    ears.SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(hearAt(106).left, close.right, 0.002f);
}

TEST(AudioOutput, ABusyFightDoesNotClip) {
    AudioOutput::OpenLoopback();
    SourceOf("boss_theme").Play();
    std::vector<AudioSource*> sources;
    float peak = 0.0f;
    // The second volley asks for more voices than the device has.
    for (const int volley : {10, 100}) {
        for (int i = 0; i < volley; ++i) {
            for (const char* clip : {"explode", "shot_shotgun", "boss_scream"}) {
                sources.emplace_back(&SourceOf(clip))->Play();
            }
        }
        peak = std::max(peak, ListenFor(0.5f).peak);
    }
    // Rules out passing the next check with near silence.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.0001f);  // the loopback does not clamp, so an overload would show
    RunSeconds(2.0f);
    // Sources that found no free voice must come to an end too.
    EXPECT_TRUE(std::ranges::none_of(sources, &AudioSource::IsPlaying));
}

TEST(AudioOutput, WithoutADeviceWarnsOnceAndKeepsTime) {
    // Names a driver that OpenAL Soft does not have, so no device can be opened. It has to be set
    // before Open.
    setenv("ALSOFT_DRIVERS", "absent", 1);
    const LogCapture log;
    AudioOutput::Open();
    AudioSource& source = SourceOf("explode");
    source.Play();
    EXPECT_NEAR(TimeToEnd(source), source.Clip().Length(), 2 * kTestFrame);
    EXPECT_EQ(log.warnings.size(), 1U);
}

TEST(AudioOutput, ADeviceThatGoesAwayWarnsOnceAndKeepsTime) {
    // A device that records onto a full disk fails as soon as it has mixed anything.
    const std::filesystem::path settings = DataFolder::Path() / "sound.conf";
    WriteFile(settings, "[wave]\nfile=/dev/full\n");
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    const LogCapture log;
    AudioOutput::Open();
    // If the device never opened, the loop below would end at once and show nothing about losing
    // it.
    ASSERT_TRUE(AudioOutput::IsOpen());

    AudioSource& source = SourceOf("spin_wheel");
    source.Play();
    // The device mixes on its own thread in real time, so the test has to sleep, for up to about
    // 10 s. Frames of zero length let the engine notice the loss without moving the clip on, so
    // its full length is still to come afterwards.
    for (int tries = 0; tries < 1000 && AudioOutput::IsOpen(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        FrameLoop::Step(0.0f);
    }
    EXPECT_NEAR(TimeToEnd(source), source.Clip().Length(), 2 * kTestFrame);
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("went away")));
}

}  // namespace
