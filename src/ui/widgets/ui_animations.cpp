/*
 * Runs the fades and pops that pages use to show and hide their pieces. Show and Hide only choose
 * the target, while FadeTo and ScaleTo do the work: they check the target object, stop the
 * previous tween, then either jump to the end or start a new tween and keep its handle for the
 * next call to stop.
 */
#include "ui/widgets/ui_animations.h"

#include "engine/scene/log.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"

namespace Corvane {

namespace {

// The shares of a pop's time: between nothing and the overshoot, and between the overshoot and the full size.
constexpr float kLongShare = 0.64f;
constexpr float kShortShare = 0.36f;

void ReportMissing(std::string_view what) {
    Log::Error(
        "{} value cannot be null. Please ensure it is assigned in the Inspector or passed through the constructor.",
        what);
}

}  // namespace

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    FadeTo(1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    FadeTo(0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::FadeTo(float alpha, float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    if (!fadeCanvasGroup) {
        ReportMissing("CanvasGroup");
        // The callback runs even so, and a page that waits for it can carry on.
        return onCompleted();
    }

    KillActive(fadeTweenCase);
    // A fade starts from the opposite end, whatever the alpha was: hiding a group at 0.3 first
    // sets it to 1, and it stays there through the delay.
    fadeCanvasGroup->SetAlpha(immediately ? alpha : 1.0f - alpha);
    if (immediately) return onCompleted();
    fadeTweenCase =
        DOFade(fadeCanvasGroup, alpha, {duration, delay, /*unscaled=*/true}).OnComplete(std::move(onCompleted));
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    // Show restarts from nothing, even in the middle of a pop; Hide sets no starting scale.
    if (transform) transform->SetLocalScale(0.0f);
    ScaleTo(1.0f, scaleMultiplier, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    ScaleTo(0.0f, scaleMultiplier, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::ScaleTo(float scale, float scaleMultiplier, float duration, float delay, bool immediately,
                               SimpleCallback onCompleted) {
    if (!transform) {
        ReportMissing("Transform");
        return onCompleted();
    }

    Unload();
    if (immediately) {
        transform->SetLocalScale(scale);
        return onCompleted();
    }
    const bool isGrowing = scale > 0.0f;
    // A Show of 0.5 s takes 0.32 s to reach the overshoot and 0.18 s to settle; a Hide takes 0.18
    // s to swell and 0.32 s to vanish.
    const float firstTime = duration * (isGrowing ? kLongShare : kShortShare);
    const float secondTime = duration * (isGrowing ? kShortShare : kLongShare);
    scaleTweenCase = DOPushScale(transform, scaleMultiplier, scale, firstTime, secondTime, Ease::Type::CubicOut,
                                 Ease::Type::CubicIn, delay);
    scaleTweenCase.OnComplete(std::move(onCompleted));
}

}  // namespace Corvane
