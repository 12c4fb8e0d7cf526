#pragma once

#include <string_view>

#include "engine/animation/clip_player.h"

// Plays one clip at a time, without states or fades: a spinning coin, a pulsing hint. A clip given to the constructor
// plays from its start whenever the object is activated.
class Animation : public ClipPlayer {
public:
    float speed = 1.0f;
    bool playAutomatically = true;

    Animation() = default;
    explicit Animation(std::string_view clipName);

    // Both start from the beginning.
    void Play();
    void Play(std::string_view clipName);
    // The bones stay as they are.
    void Stop() { isPlaying = false; }
    // False once a clip that does not loop has ended.
    bool IsPlaying() const { return isPlaying; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds, std::vector<const AnimationEvent*>& reached) override;

    const AnimationClip* clip = nullptr;
    double progress = 0.0;
    bool isPlaying = false;
};
