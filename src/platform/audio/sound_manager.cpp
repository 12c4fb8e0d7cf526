/*
 * Plays one background track and any number of looping effects, obeying switches and volumes kept
 * in Preferences. The music and effect setters store their value and then call ApplySettings,
 * which reads everything back and is the one place where the settings reach the sources. Whether
 * the music runs depends on isMusicWanted, which the play, pause and stop calls change, together
 * with those settings. OnAwake makes sure both sources exist, so it has to run before the other
 * instance calls.
 */
#include "platform/audio/sound_manager.h"

#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

namespace {

// These names are the stored keys. Renaming one makes the player's setting fall back to its
// default.
constexpr std::string_view kMusicEnableKey = "BackgroundMusicEnable";
constexpr std::string_view kEffectEnableKey = "SoundEffectEnable";
constexpr std::string_view kMusicVolumeKey = "BackgroundMusicVolume";
constexpr std::string_view kEffectVolumeKey = "SoundEffectVolume";
constexpr std::string_view kVibrateKey = "VibrateEnable";
constexpr std::string_view kNotificationKey = "NotificationEnable";

bool GetSwitch(std::string_view key) {
    // A switch that was never stored reads as on.
    return Preferences::GetInt(key, 1) != 0;
}

void SetSwitch(std::string_view key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace

AudioClip SoundManager::LoadClip(std::string_view name) {
    const std::string path = fmt::format("{}{}", kResourcePath, name);
    // For the name "click" the path is "Sound/click". Existence is checked first, so an unknown
    // name gives an empty clip.
    return AudioClip::Exists(path) ? AudioClip::Named(path) : AudioClip();
}

bool SoundManager::BackgroundMusicEnable() {
    return GetSwitch(kMusicEnableKey) && BackgroundMusicVolume() > 0.0f;
}

bool SoundManager::SoundEffectEnable() {
    return GetSwitch(kEffectEnableKey) && SoundEffectVolume() > 0.0f;
}

float SoundManager::BackgroundMusicVolume() {
    return Preferences::GetFloat(kMusicVolumeKey, 1.0f);
}

float SoundManager::SoundEffectVolume() {
    return Preferences::GetFloat(kEffectVolumeKey, 1.0f);
}

void SoundManager::SetBackgroundMusicEnable(bool enable) {
    SetSwitch(kMusicEnableKey, enable);
    ApplySettings();
}

void SoundManager::SetSoundEffectEnable(bool enable) {
    SetSwitch(kEffectEnableKey, enable);
    ApplySettings();
}

void SoundManager::SetBackgroundMusicVolume(float volume) {
    Preferences::SetFloat(kMusicVolumeKey, volume);
    ApplySettings();
}

void SoundManager::SetSoundEffectVolume(float volume) {
    Preferences::SetFloat(kEffectVolumeKey, volume);
    ApplySettings();
}

bool SoundManager::VibrateEnable() {
    return GetSwitch(kVibrateKey);
}

bool SoundManager::NotificationEnable() {
    return GetSwitch(kNotificationKey);
}

void SoundManager::SetVibrateEnable(bool enable) {
    SetSwitch(kVibrateKey, enable);
}

void SoundManager::SetNotificationEnable(bool enable) {
    SetSwitch(kNotificationKey, enable);
}

void SoundManager::PlayBackgroundMusic(AudioClip clip) {
    backgroundMusic->SetClip(clip);
    // Started and held at its beginning, so that it can be let go whenever the settings allow.
    backgroundMusic->Play();
    // Pausing clears isMusicWanted and resuming sets it again, which leaves ApplySettings to
    // decide whether the track may sound now or waits for a settings change.
    PauseBackgroundMusic();
    ResumeBackgroundMusic();
}

void SoundManager::PauseBackgroundMusic() {
    // Cleared so that a later settings change, which runs ApplySettings, does not start the music
    // again.
    isMusicWanted = false;
    backgroundMusic->Pause();
}

void SoundManager::ResumeBackgroundMusic() {
    isMusicWanted = true;
    ApplySettings();
}

void SoundManager::StopBackgroundMusic() {
    isMusicWanted = false;
    backgroundMusic->Stop();
}

AudioSource* SoundManager::PlayLoop(AudioClip clip) {
    if (!clip || !SoundEffectEnable()) return nullptr;
    // Each call makes a new source, so playing one clip twice gives two loops. StopLoop destroys
    // them, and the returned pointer must not be used after that.
    AudioSource& copy = AddSource(clip.Name());
    copy.pitch = soundEffect->pitch;
    copy.spatialBlend = soundEffect->spatialBlend;
    copy.SetVolume(soundEffect->Volume());
    copy.loop = true;
    copy.SetClip(clip);
    copy.Play();
    loops.emplace_back(copy);
    return &copy;
}

void SoundManager::StopLoop(AudioClip clip) {
    for (const Ref<AudioSource>& source : loops) {
        if (source && source->Clip() == clip) DestroyNow(source->GetObject());
    }
    // Entries are erased only after the walk, so the vector is not changed while it is iterated.
    // This also drops loops that were destroyed in some other way.
    std::erase_if(loops, [](const Ref<AudioSource>& source) { return !source; });
}

RoutineHandle SoundManager::Fade(AudioSource& source, float volume, float duration) {
    return StartRoutine(RunFade(source, volume, duration));
}

void SoundManager::OnAwake() {
    // A source that is already linked is kept. ApplySettings below uses both, so both are settled
    // first.
    if (!backgroundMusic) backgroundMusic = AddSource("Background Music");
    if (!soundEffect) soundEffect = AddSource("Sound Effect");
    backgroundMusic->loop = true;
    ApplySettings();
}

AudioSource& SoundManager::AddSource(std::string name) const {
    // Made as a child of the manager's own object.
    AudioSource& source = Object::Create(std::move(name), &GetTransform()).AddComponent<AudioSource>();
    source.playOnAwake = false;
    return source;
}

void SoundManager::ApplySettings() {
    backgroundMusic->SetVolume(BackgroundMusicVolume());
    // With music at 0.6 and effects switched off, the source is set to 0.6 but stays paused.
    if (isMusicWanted && BackgroundMusicEnable() && SoundEffectEnable()) {
        backgroundMusic->Resume();
    } else {
        backgroundMusic->Pause();
    }

    soundEffect->SetVolume(SoundEffectEnable() ? SoundEffectVolume() : 0.0f);
    for (const Ref<AudioSource>& source : loops) {
        // Reads the volume set just above, so the order matters. Disabled effects leave running
        // loops silent but alive, and they are heard again once effects are enabled.
        if (source) source->SetVolume(soundEffect->Volume());
    }
}

Routine SoundManager::RunFade(Ref<AudioSource> source, float volume, float duration) {
    // Copied now, because the warning below is written when the source no longer exists to be
    // asked.
    const std::string name = source->ObjectName();
    const float startVolume = source->Volume();
    // Going from 1 to 0 over 1 second with frames of 0.25 sets 1, 0.75, 0.5 and 0.25. A duration
    // of 0 or less skips the loop.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::Delta()) {
        source->SetVolume(Lerp(startVolume, volume, elapsed / duration));
        co_await NextFrame();
        // The source may have been destroyed during the wait, so it is checked before each further
        // use.
        if (!source) {
            Log::Warning("[SoundManager] Fade Sound Fall! Null audio {0}", name);
            co_return;
        }
    }
    // The loop stops short of the end, so the exact target is set here.
    source->SetVolume(volume);
}
