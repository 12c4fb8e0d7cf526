/*
 * Plays sounds and music through the audio classes and checks what is then playing, how loud it
 * is, or what reaches the output. StartAudio brings up saving, tweens and the clip table, and the
 * helpers after it make sources or gather those that are playing. Where a clip must end or a fade
 * must move, a test runs time before it looks.
 */
#include "platform/audio/audio_controller.h"

#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "platform/audio/audio_case.h"
#include "platform/audio/audio_clip_handler.h"
#include "platform/audio/audio_init_module.h"
#include "platform/audio/music_source.h"
#include "platform/audio/sound_manager.h"
#include "support/hearing.h"
#include "support/log_capture.h"
#include "support/tweens.h"

namespace Corvane {
namespace {

// Saving comes first, because the module takes the saved volumes from it; a record must be written
// before this call to count.
void StartAudio() {
    SaveController::Init();
    StartTweenEngine();
    FromJson<AudioInitModule>(R"({"audioSettings": "data/audio_clips"})").CreateComponent();
}

const AudioClips& Clips() {
    return AudioController::GetAudioClips();
}

std::vector<AudioSource*> Playing() {
    std::vector<AudioSource*> sources = Scene::FindComponents<AudioSource>();
    std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return sources;
}

AudioSource& SourceOf(AudioClip clip, float volume = 1.0f) {
    auto& source = Object::Create("Source").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    return source;
}

MusicSource& MusicOf(AudioClip clip, float volume) {
    auto& music = SourceOf(clip, volume).GetObject().AddComponent<MusicSource>();
    music.Init();
    return music;
}

TEST(AudioController, EveryFieldOfTheClipTableHasASound) {
    StartAudio();
    // Searches the table's JSON for an empty string or an empty list, so a field left without a
    // clip fails here.
    EXPECT_THAT(ToJson(Clips()), testing::Not(testing::ContainsRegex(R"(""|\[\])")));
}

TEST(AudioController, ThePoolGrowsOnlyWhenBusyAndOutlivesScenes) {
    StartAudio();
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(Clips().buttonSound);
    EXPECT_EQ(Playing().size(), 5U);

    Scene::Register("Next", [] {});
    Scene::Load("Next");
    RunSeconds(1.0f);
    AudioController::PlaySound(Clips().HoldBuild);
    EXPECT_EQ(Playing().size(), 1U);
    // Five sounds at once needed five sources. The sixth sound, played after those have ended,
    // takes one of them, so the total stays the same across the change of scene.
    EXPECT_EQ(Scene::FindComponents<AudioSource>().size(), 5U);

    AudioController::ReleaseSources();
    EXPECT_TRUE(Playing().empty());
}

TEST(AudioController, AFlatSoundIsHeardOnASourceThatLastPlayedFarAway) {
    AudioOutput::OpenLoopback();
    StartAudio();
    AudioController::PlaySound(Clips().shotMinigun, Vector3(0, 0, 40));
    EXPECT_LT(ListenFor(0.5f).peak, 0.0001f);
    // The source has to drop the far place it was given before, or this sound too would be too
    // faint to hear.
    AudioController::PlaySound(Clips().shotMinigun);
    EXPECT_GT(ListenFor(0.5f).peak, 0.1f);
}

TEST(AudioController, VolumesReachWhatIsPlayingAndAreSaved) {
    SaveController::WriteRecordToFile("audio", R"({"VolumeDatas":[{"AudioType":1,"Volume":0.5}]})");
    StartAudio();
    // Music is missing from the record and counts as active; sound, type 1, is saved at half and
    // counts as inactive.
    EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Music));
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Sound));

    AudioController::PlaySound(Clips().explode, 0.8f);
    const AudioSource& sound = *Playing().at(0);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.4f);
    const AudioSource& music = MusicOf(Clips().BossTheme, 0.6f).GetAudioSource();

    AudioController::SetVolume(AudioType::Sound, 0.25f);
    AudioController::SetVolume(AudioType::Music, 0.5f);
    // Both are scaled anew from their own volume, not from the last result: 0.8 times 0.25 and 0.6
    // times 0.5.
    EXPECT_FLOAT_EQ(sound.Volume(), 0.2f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);

    SaveController::Save(false, false);
    EXPECT_EQ(SaveController::RecordInFile("audio"),
              R"({"VolumeDatas":[{"AudioType":0,"Volume":0.5},{"AudioType":1,"Volume":0.25}]})");
}

TEST(AudioController, MissingClipsAreErrorsAndPlayNothing) {
    const LogCapture log;
    AudioInitModule().CreateComponent();
    AudioController::PlaySound(AudioClip::Named("button"));
    EXPECT_TRUE(log.Has("Audio Clips is NULL!"));

    StartAudio();
    AudioController::PlaySound({});
    EXPECT_EQ(log.Count("[AudioController]: Audio clip is null"), 1);
    EXPECT_TRUE(Playing().empty());
}

TEST(MusicSource, OneIsActiveAtATimeAndFadesIn) {
    StartAudio();
    MusicSource& desert = MusicOf(Clips().desertTheme, 0.8f);
    MusicSource& boss = MusicOf(Clips().BossTheme, 1.0f);
    desert.SetAsDefault();
    desert.Activate();
    boss.Activate();
    RunSeconds(1.0f);
    EXPECT_THAT(Playing(), testing::ElementsAre(&boss.GetAudioSource()));

    MusicSource::ActivateDefault();
    RunSeconds(0.15f);
    // The fade takes about 0.3 seconds, so halfway through it the source is at half of its own
    // 0.8.
    EXPECT_NEAR(desert.GetAudioSource().Volume(), 0.4f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(desert.GetAudioSource().Volume(), 0.8f);
    EXPECT_THAT(Playing(), testing::ElementsAre(&desert.GetAudioSource()));
}

TEST(MusicSource, StartedWithMusicOffIsHeardOnceSwitchedOn) {
    AudioOutput::OpenLoopback();
    StartAudio();
    // The music starts at volume zero and must keep running, so that turning the setting up is
    // enough to hear it, with no second activation.
    AudioController::SetVolume(AudioType::Music, 0.0f);
    Scene::Wire([] {
        Object& object = Object::Create("Music");
        object.AddComponent<MusicSource>().activateAutomatically = true;
        object.AddComponent<AudioSource>().SetClip(Clips().DungeonTheme);
    });
    MusicSource::ActiveMusicSource()->Init();
    EXPECT_LT(ListenFor(1.0f).peak, 0.0001f);

    AudioController::SetVolume(AudioType::Music, 1.0f);
    EXPECT_GT(ListenFor(1.0f).left, 0.02f);
}

TEST(AudioClipHandler, PacesABurstAndClimbsInPitch) {
    StartAudio();
    auto handler = FromJson<AudioClipHandler>(R"({"advancedSettings": true, "minDelay": 0.2, "dynamicPitch": true})");
    handler.customAudioSource = SourceOf({});

    // Seconds since the call before, and the pitch then heard.
    const std::pair<float, float> calls[] = {{0.1f, 0.8f}, {0.1f, 0.8f}, {0.2f, 0.84f}, {0.5f, 0.88f}, {1.5f, 0.8f}};
    // The first call plays at 0.8. The second comes 0.1 seconds later, within the 0.2 of minDelay,
    // and changes nothing. The next two each raise the pitch by 0.04, and a pause of 1.5 seconds
    // starts it over.
    for (const auto& [wait, pitch] : calls) {
        RunSeconds(wait);
        handler.Play(Clips().coinPickUp);
        EXPECT_FLOAT_EQ(handler.customAudioSource->pitch, pitch);
    }
}

TEST(AudioCase, CallsBackAtTheEndUnlessStopped) {
    StartAudio();
    int ended = 0;
    AudioCase finished(SourceOf(Clips().door), AudioType::Sound);
    AudioCase stopped(SourceOf(Clips().door), AudioType::Sound);
    finished.OnComplete(Unowned([&](AudioCase&) { ended += 1; })).Play();
    stopped.OnComplete(Unowned([&](AudioCase&) { ended += 10; })).Play();
    stopped.Stop();

    finished.FadeOut(0.0f, 0.2f, true);
    RunSeconds(0.5f);
    // The fade is over and the source has stopped, yet the callback has not run; it comes within
    // the next second. The stopped case would add 10, so the sum also tells whose callback ran.
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(ended, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(ended, 1);
}

TEST(SoundManager, MusicNeedsBothSwitchesAndAFadeSurvivesItsSource) {
    SoundManager& manager = *SoundManager::Instance();
    manager.SetSoundEffectVolume(0.0f);
    manager.PlayBackgroundMusic(AudioClip::Named("menu_theme"));
    EXPECT_EQ(manager.PlayLoop(AudioClip::Named("door")), nullptr);
    EXPECT_TRUE(Playing().empty());

    manager.SetSoundEffectVolume(1.0f);
    // The music asked for at zero effect volume begins by itself once that volume is up; switching
    // music off then stops it although the volume stays up.
    EXPECT_TRUE(manager.backgroundMusic->IsPlaying());
    manager.SetBackgroundMusicEnable(false);
    EXPECT_FALSE(manager.backgroundMusic->IsPlaying());
    EXPECT_EQ(Preferences::GetInt("BackgroundMusicEnable", 1), 0);

    const LogCapture log;
    AudioSource& loop = *manager.PlayLoop(AudioClip::Named("door"));
    manager.Fade(loop, 0.0f, 1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(loop.Volume(), 0.5f, 0.05f);
    // The source is taken away halfway through its fade, which must then end with a single
    // message. The reference is not used after this call.
    manager.StopLoop(loop.Clip());
    RunSeconds(1.0f);
    EXPECT_EQ(log.Count("[SoundManager] Fade Sound Fall! Null audio"), 1);
}

}  // namespace
}  // namespace Corvane
