#pragma once

#include "ui/frames/frame.h"

class Animator;

namespace GameSystem::Common::UI {

// A frame that is moved by the animator on its object. Each name is that of a trigger and of the state it leads to.
class AnimatedFrame : public Frame {
public:
    std::string showAnimationClip = "Show";
    std::string hideAnimationClip = "Hide";
    std::string pauseAnimationClip = "Pause";
    std::string resumeAnimationClip = "Resume";

    Animator* GetAnimator() const { return animator; }

protected:
    void OnInitialize(HUD& owner) override;
    void OnShow(Callback<> onCompleted, bool instant) override;
    void OnHide(Callback<> onCompleted, bool instant) override;
    void OnPause(Callback<> onCompleted, bool instant) override;
    void OnResume(Callback<> onCompleted, bool instant) override;

private:
    void Play(const std::string& clip, Callback<> onCompleted, bool instant);
    Routine Animate(std::string clip, Callback<> onCompleted);

    Ref<Animator> animator;
    RoutineHandle animationRoutine;
};

}  // namespace GameSystem::Common::UI
