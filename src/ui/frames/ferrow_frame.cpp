/*
 * Plays the transition linked for each change, after resetting those of the opposite changes. If
 * it is missing or the change is instant, the callback runs at once, but the resets are still
 * made.
 */
#include "ui/frames/ferrow_frame.h"

namespace GameSystem::Common::UI {
namespace {

void Reset(std::initializer_list<FerrowAnimation*> animations) {
    for (FerrowAnimation* animation : animations) {
        if (animation) animation->ResetState();
    }
}

void Play(FerrowAnimation* animation, Callback<> onCompleted, bool instant) {
    if (instant || !animation) return onCompleted();
    animation->Play(std::move(onCompleted));
}

}  // namespace

void FerrowFrame::OnInitialize(HUD& /*owner*/) {
    for (FerrowAnimation* animation : {showAnimation, hideAnimation, pauseAnimation, resumeAnimation}) {
        if (animation) animation->Initialize();
    }
}

void FerrowFrame::OnShow(Callback<> onCompleted, bool instant) {
    Reset({hideAnimation, pauseAnimation});
    // Comes before Play, so that the frame's object is active when the transition starts.
    SetActive(true);
    Play(showAnimation, std::move(onCompleted), instant);
}

void FerrowFrame::OnHide(Callback<> onCompleted, bool instant) {
    Reset({showAnimation, resumeAnimation});
    Play(hideAnimation, DeactivateThen(std::move(onCompleted)), instant);
    // Does not wait for the end of a transition that is played; after an instant hide, onCompleted
    // has already run.
    RunOneShotHide();
}

void FerrowFrame::OnPause(Callback<> onCompleted, bool instant) {
    Reset({showAnimation, resumeAnimation});
    Play(pauseAnimation, std::move(onCompleted), instant);
}

void FerrowFrame::OnResume(Callback<> onCompleted, bool instant) {
    Reset({hideAnimation, pauseAnimation});
    Play(resumeAnimation, std::move(onCompleted), instant);
}

}  // namespace GameSystem::Common::UI
