/*
 * Scales its object between the hidden and the shown size. Showing and hiding share Scale, which
 * sets the starting size itself, so a call in mid-motion jumps to that size first.
 */
#include "menu/panels/popup_animator.h"

#include "engine/motion/motion.h"
#include "platform/audio/audio_controller.h"

using Corvane::AudioController;

void PopupAnimator::OnStart() {
    if (!instance) instance = this;
}

void PopupAnimator::ShowPopup() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    Scale(hiddenScale, shownScale, easeType);
}

void PopupAnimator::HidePopup() {
    AudioController::PlaySound(AudioController::GetAudioClips().BackButton);
    Scale(shownScale, hiddenScale, easeHide);
}

void PopupAnimator::Hide() {
    // Without this, a running motion would go on and overwrite the hidden scale.
    Motion::KillAllOf(&GetTransform());
    GetTransform().SetLocalScale(hiddenScale);
}

void PopupAnimator::Scale(Vector3 from, Vector3 to, MotionEase ease) {
    Motion::KillAllOf(&GetTransform());
    GetTransform().SetLocalScale(from);
    Motion::Scale(GetTransform(), to, duration).SetEase(ease);
}
