/*
 * Plays two full-screen effects by handing their steps to Motion and returning at once. The flash
 * is reset on each call, then waits before its fade and swelling start together; the cover runs as
 * one sequence.
 */
#include "ui/widgets/screen_fades.h"

#include "engine/motion/motion.h"

void WhiteFrameEffect::Show(Callback<> onCompleted) {
    constexpr float kSwollenScale = 1.2f;
    frame->GetTransform().SetLocalScale(1.0f);
    SetActive(true);
    frame->SetAlpha(1.0f);

    const auto fadeAway = [this, onCompleted] {
        Motion::Fade(frame, 0.0f, duration).SetRealTime();
        // The completion callback hangs on the swelling, not on the fade.
        Motion::Scale(frame->GetTransform(), kSwollenScale, duration).OnComplete(onCompleted);
    };
    Motion::After(delayTime, {this, fadeAway}).SetRealTime();
}

void LoadingPage::RunLoading(Callback<> loading1Complete, Callback<> loading2Complete) {
    constexpr float kFadeTime = 0.2f;  // seconds
    constexpr float kStayTime = 2.0f;
    group->SetActive(true);
    _canvasGroup->SetAlpha(0.0f);

    // The first callback comes after 0.2 s, the second after 2.4 s, when the group has already
    // been switched off.
    Motion::Sequence()
        .Then(Motion::Fade(_canvasGroup, 1.0f, kFadeTime))
        .ThenCall(std::move(loading1Complete))
        .ThenWait(kStayTime)
        .Then(Motion::Fade(_canvasGroup, 0.0f, kFadeTime))
        .ThenCall({group, [cover = group] { cover->SetActive(false); }})
        .ThenCall(std::move(loading2Complete));
}
