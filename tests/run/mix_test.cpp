#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/audio/music_source.h"
#include "player/character_behaviour.h"
#include "run/game_controller.h"
#include "run/levels/level_save.h"
#include "support/frames.h"
#include "support/level_fixture.h"

namespace {

using Samples = std::vector<float>;  // left and right in turn

const std::set<std::string> kTunes = {"boss_theme", "desert_theme", "dungeon_theme", "frozen_theme", "menu_theme"};

Samples Record(float seconds) {
    AudioOutput::TakeRecording();
    RunSeconds(seconds);
    return AudioOutput::TakeRecording();
}

float RootMeanSquare(const Samples& samples) {
    double energy = 0.0;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

// How far the left channel leaves the straight line through the two samples before, at each sample.
std::vector<float> Bends(const Samples& samples) {
    std::vector<float> bends;
    for (std::size_t i = 4; i < samples.size(); i += 2) {
        bends.push_back(std::abs(samples[i] - 2.0f * samples[i - 2] + samples[i - 4]));
    }
    return bends;
}

// The loudest that a room gets: the level's music, the minigun, and gunmen, grenades and dynamite all round the
// player, until the player falls. The output's limiter may catch the odd pile-up, but no more than that.
TEST(Mix, ABusyFightIsLoudAndClearOfFullScale) {
    AudioOutput::OpenLoopback();
    RoomMap room(14, ". . . . . . .");
    room[4] = "g h g h g h g";
    room[5] = "d p d p d p d";
    room[6] = "p b p b p b p";
    StartLevel({room});

    Samples fight;
    for (int half = 0; half < 30 && !Corvane::Brakkan::CharacterBehaviour::IsDead(); ++half) {
        const Samples part = Record(0.5f);
        fight.insert(fight.end(), part.begin(), part.end());
    }
    const auto loud = std::ranges::count_if(fight, [](float sample) { return std::abs(sample) > 0.9f; });
    EXPECT_LT(static_cast<double>(loud) / static_cast<double>(fight.size()), 0.0005);
    EXPECT_THAT(std::ranges::max(fight, {}, [](float sample) { return std::abs(sample); }),
                testing::AllOf(testing::Gt(-1.0001f), testing::Lt(1.0001f)));
    EXPECT_THAT(RootMeanSquare(fight), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.25f)));
}

// Played round through the device, a tune bends no more where its end meets its start than it does elsewhere.
TEST(Mix, EveryTuneGoesRoundWithoutASeam) {
    AudioOutput::OpenLoopback();
    for (const std::string& name : kTunes) {
        SCOPED_TRACE(name);
        auto& source = Object::Create(name).AddComponent<AudioSource>();
        source.SetClip(AudioClip::Named(name));
        source.loop = true;
        AudioOutput::TakeRecording();
        source.Play();
        const float length = source.Clip().Length();  // seconds
        const Samples heard = Record(length + 0.5f);
        Destroy(source.GetObject());
        RunSeconds(0.2f);  // so that the next one starts in silence

        const auto start = std::ranges::find_if(heard, [](float sample) { return sample != 0.0f; }) - heard.begin();
        const auto frames = static_cast<std::ptrdiff_t>(std::lround(length * AudioOutput::kLoopbackRate));
        const std::ptrdiff_t seam = start / 2 + frames;  // in frames
        ASSERT_LT(2 * (seam + 8), std::ssize(heard));

        std::vector<float> bends = Bends(heard);
        const float atSeam = *std::max_element(bends.begin() + seam - 6, bends.begin() + seam + 4);
        std::ranges::sort(bends);
        const float usual = bends[bends.size() * 999 / 1000];
        EXPECT_LE(atSeam, usual) << "the tune's own bends reach " << usual;
        EXPECT_THAT(RootMeanSquare(heard), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.2f)));
    }
}

// The three worlds play three of the tunes above, each its own.
TEST(Mix, EachWorldPlaysATuneOfItsOwn) {
    StartMenu();
    std::set<std::string> played;
    for (int world = 0; world < 3; ++world) {
        Corvane::Brakkan::LevelSave::Get().WorldIndex = world;
        Corvane::Brakkan::LevelSave::Get().LevelIndex = 1;
        Scene::Load("Game");
        RunFrames();
        ASSERT_TRUE(RunUntil(&Corvane::GameController::IsGameActive));
        const std::string tune = Corvane::MusicSource::ActiveMusicSource()->GetAudioSource().Clip().Name();
        EXPECT_TRUE(kTunes.contains(tune)) << tune;
        played.insert(tune);
    }
    EXPECT_EQ(played.size(), 3);
}

}  // namespace
