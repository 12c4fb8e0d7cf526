/*
 * Steps an image's alpha or an object's scale along a straight line, one frame at a time. The
 * public calls pick the end points and start a routine; Fade and Scale wait out the delay,
 * interpolate by the elapsed share of the time, then set the end value and call back. AutoRun
 * awaits Scale, so a round begins only when the one before has finished.
 */
#include "ui/widgets/routine_animations.h"

#include "engine/scene/game_time.h"

void IEFadeImage::FadeIn(float duration, Callback<> callback) {
    StartRoutine(Fade(0.0f, 1.0f, 0.0f, duration, std::move(callback)));
}

void IEFadeImage::FadeOut(float delayTime, float duration, Callback<> callback) {
    StartRoutine(Fade(1.0f, 0.0f, delayTime, duration, std::move(callback)));
}

Routine IEFadeImage::Fade(float from, float to, float delayTime, float duration, Callback<> callback) {
    co_await Seconds(delayTime);
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::Delta()) {
        img->SetAlpha(Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the end: 0.1 s frames over 0.25 s give shares of 0,
    // 0.4 and 0.8. A duration of 0 skips the loop, and with it the division.
    img->SetAlpha(to);
    callback();
}

void IEScaleTo::ScaleTo(Vector3 from, Vector3 to, float time, float delayTime, Callback<> callback) {
    StartRoutine(Scale(from, to, time, delayTime, std::move(callback)));
}

void IEScaleTo::ZoomIn(float time, float delayTime, Callback<> callback) {
    ScaleTo(kZero, kOne, time, delayTime, std::move(callback));
}

void IEScaleTo::ZoomOut(float time, float delayTime, Callback<> callback) {
    ScaleTo(kOne, kZero, time, delayTime, std::move(callback));
}

void IEScaleTo::OnEnable() {
    if (autoRun) StartRoutine(AutoRun());
}

// Even with no delay and no duration it takes a frame, so a loop of these cannot hang.
Routine IEScaleTo::Scale(Vector3 from, Vector3 to, float time, float delayTime, Callback<> callback) {
    co_await Seconds(delayTime);
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta()) {
        GetTransform().SetLocalScale(Lerp(from, to, elapsed / time));
        co_await NextFrame();
    }
    GetTransform().SetLocalScale(to);
    callback();
}

Routine IEScaleTo::AutoRun() {
    const Callback<> none;
    do {
        const bool flickers = scaleType == ScaleType::Flicker;
        // The start delay is waited out again on each round of a loop.
        co_await Scale(scaleFrom, scaleTo, duration, flickers ? 0.0f : startDelay, none);
        if (flickers) co_await Scale(scaleTo, scaleFrom, duration, 0.0f, none);
    } while (loop);
}
