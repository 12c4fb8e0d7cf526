/*
 * Sends each change of the frame to the animator as a trigger and calls back soon after the
 * matching state is reached, not when its clip ends. An instant change skips the animator and
 * calls back at once.
 */
#include "ui/frames/animated_frame.h"

#include "engine/animation/animator.h"

namespace GameSystem::Common::UI {

void AnimatedFrame::OnInitialize(HUD& /*owner*/) {
    animator = GetComponent<Animator>();
}

void AnimatedFrame::OnShow(Callback<> onCompleted, bool instant) {
    SetActive(true);
    Play(showAnimationClip, std::move(onCompleted), instant);
}

void AnimatedFrame::OnHide(Callback<> onCompleted, bool instant) {
    Play(hideAnimationClip, DeactivateThen(std::move(onCompleted)), instant);
}

void AnimatedFrame::OnPause(Callback<> onCompleted, bool instant) {
    Play(pauseAnimationClip, std::move(onCompleted), instant);
}

void AnimatedFrame::OnResume(Callback<> onCompleted, bool instant) {
    Play(resumeAnimationClip, std::move(onCompleted), instant);
}

void AnimatedFrame::Play(const std::string& clip, Callback<> onCompleted, bool instant) {
    if (instant) return onCompleted();
    // The callback of an animation cut short here never runs, so an animated show during a hide is
    // not switched off by it.
    animationRoutine.Stop();
    animationRoutine = StartRoutine(Animate(clip, std::move(onCompleted)));
}

Routine AnimatedFrame::Animate(std::string clip, Callback<> onCompleted) {
    const AnimationId id(clip);
    animator->SetTrigger(id);
    // Waits for one frame end before it looks, so that the animator can take up the trigger.
    do {
        co_await EndOfFrame();
    } while (animator->IsInTransition(0) || !animator->IsInState(id, 0));
    co_await EndOfFrame();
    onCompleted();
}

}  // namespace GameSystem::Common::UI
