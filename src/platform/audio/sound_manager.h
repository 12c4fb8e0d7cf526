#pragma once

#include <string_view>

#include "core/singletons/scene_singletons.h"
#include "engine/audio/audio_source.h"

// The studio's own sound player, with its switches and volumes in the preference store. It stands apart from
// AudioController, through which the game plays its sounds.
class SoundManager : public Halvek::SingletonFreeAlive<SoundManager> {
public:
    static constexpr std::string_view kResourcePath = "Sound/";  // inside assets/sounds

    // Either one that is not linked is added on creation. Looping effects play on copies of the second.
    Ref<AudioSource> backgroundMusic;
    Ref<AudioSource> soundEffect;

    // Empty when there is none of that name under kResourcePath.
    static AudioClip LoadClip(std::string_view name);

    // Music and effects count as enabled when they are switched on and their volume is above 0.
    static bool BackgroundMusicEnable();
    static bool SoundEffectEnable();
    static float BackgroundMusicVolume();
    static float SoundEffectVolume();
    void SetBackgroundMusicEnable(bool enable);
    void SetSoundEffectEnable(bool enable);
    void SetBackgroundMusicVolume(float volume);
    void SetSoundEffectVolume(float volume);

    static bool VibrateEnable();
    static bool NotificationEnable();
    static void SetVibrateEnable(bool enable);
    static void SetNotificationEnable(bool enable);

    // The music plays only while both music and effects are enabled.
    void PlayBackgroundMusic(AudioClip clip);
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();

    // Null while effects are not enabled.
    AudioSource* PlayLoop(AudioClip clip);
    void StopLoop(AudioClip clip);

    // Takes the source's volume straight to `volume`, a step each frame.
    RoutineHandle Fade(AudioSource& source, float volume, float duration);

protected:
    void OnAwake() override;

private:
    AudioSource& AddSource(std::string name) const;
    void ApplySettings();
    Routine RunFade(Ref<AudioSource> source, float volume, float duration);

    bool isMusicWanted = false;
    std::vector<Ref<AudioSource>> loops;
};
