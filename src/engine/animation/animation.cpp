/*
 * Moves one clip along by a progress counted in runs of the clip, collecting the events passed
 * before it poses the bones.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_library.h"

Animation::Animation(std::string_view clipName) : clip(&AnimationLibrary::Clip(clipName)) {}

void Animation::Play() {
    progress = 0.0;
    isPlaying = clip != nullptr;
}

void Animation::Play(std::string_view clipName) {
    clip = &AnimationLibrary::Clip(clipName);
    Play();
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Advance(float seconds, std::vector<const AnimationEvent*>& reached) {
    if (!isPlaying) return;
    const double before = progress;
    if (speed > 0.0f) progress += seconds * speed / clip->length;
    clip->CollectEvents(before, progress, reached);
    // At exactly 1.0 play goes on, since CollectEvents() leaves out its upper bound and reaches an
    // event at time 1 only in a later step.
    isPlaying = clip->loop || progress <= 1.0;

    pose.AddClip(*clip, clip->TimeAt(progress), 1.0f);
    pose.EndLayer(1.0f, false);
    pose.Apply();
}
