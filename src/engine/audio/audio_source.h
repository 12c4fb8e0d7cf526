#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"

class Voice;
struct VoiceSettings;

// Plays one clip at a time, flat or from its object's place in the world. It runs on real time, so it goes on at time
// scale 0, and it starts and ends just the same when nothing can be heard (see AudioOutput). Disabling it stops it.
//
// Changes made while it plays are heard from the end of the frame.
class AudioSource : public Component {
public:
    bool loop = false;
    bool playOnAwake = true;  // plays its clip, if it has one, whenever it is enabled
    float pitch = 1.0f;       // also the speed

    float spatialBlend = 0.0f;  // 0 is flat; 1 is placed in the world, by the three settings below
    float maxDistance = 30.0f;
    float spread = 0.0f;  // degrees: 0 comes from one point, 360 from all around
    // The volume over the distance, where 1 stands for `maxDistance`.
    AnimationCurve rolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    AudioSource();
    ~AudioSource() override;

    AudioClip Clip() const { return clip; }
    // A source that is playing goes on with the new clip, from its beginning.
    void SetClip(AudioClip value);

    float Volume() const { return volume; }
    void SetVolume(float value);  // 0 to 1

    // Starts from the beginning. Nothing happens without a clip, or while disabled or inactive.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return state == State::Playing; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioOutput;

    enum class State { Stopped, Playing, Paused };

    static void UpdateAll();
    void Update();
    float Speed() const;
    VoiceSettings Settings() const;

    AudioClip clip;
    float volume = 1.0f;
    State state = State::Stopped;
    bool isListed = false;
    double played = 0.0;           // seconds of the clip
    double playedUntil = 0.0;      // the real time at which `played` was right
    std::unique_ptr<Voice> voice;  // none while nothing can be heard
};
