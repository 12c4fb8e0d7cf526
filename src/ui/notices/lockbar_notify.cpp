/*
 * Shows a toast that either stays in place (ShowStatic) or rises, holds and drifts off (Show).
 * Both begin with Appear, which clears what an earlier showing left running, and go on through
 * real-time timers and tweens until Deactivate. SetContent supplies the time they use, so it comes
 * first.
 */
#include "ui/notices/lockbar_notify.h"

namespace {

constexpr float kFadeStep = 0.02f;     // real seconds
constexpr float kHoldTime = 0.5f;      // real seconds at full strength
constexpr float kEarlyFadeOut = 0.1f;  // a drifting toast has faded this long before it stops

}  // namespace

LockbarNotify& LockbarNotify::SetContent(std::string_view text, float timeMove, bool showWithIcon,
                                         std::string_view iconText) {
    time = timeMove;
    content->SetText(text);
    content->SetActive(!showWithIcon);
    if (icon) icon->SetActive(showWithIcon);
    if (iconContent) iconContent->SetText(iconText);
    return *this;
}

LockbarNotify& LockbarNotify::SetOriginPos(float x, float y) {
    GetTransform().SetLocalPosition({x, y, 0.0f});
    return *this;
}

LockbarNotify& LockbarNotify::ShowStatic() {
    Appear();
    // Counted from the start of the fade-in: with a time of 0.3 the toast begins to leave at 0.8.
    After(time + kHoldTime, &LockbarNotify::FadeAway);
    return *this;
}

LockbarNotify& LockbarNotify::Show() {
    Appear();
    moveTweener1 = Rise(distanceMove, time);
    moveTweener1.OnComplete({this, [this] { After(kHoldTime, &LockbarNotify::DriftAway); }});
    return *this;
}

void LockbarNotify::Appear() {
    Reset();
    SetActive(true);
    StartRoutine(Fade(true, time));
}

void LockbarNotify::Reset() {
    StopAllRoutines();
    // An old tween or timer left alive could complete later and put away the new showing.
    moveTweener1.Kill();
    moveTweener2.Kill();
    delay.Kill();
    Deactivate();
    SetAlpha(0.0f);
}

void LockbarNotify::After(float seconds, void (LockbarNotify::*step)()) {
    delay = Motion::After(seconds, {this, step}).SetRealTime();
}

// A toast whose screen has closed meanwhile is put away, or it would be back for good when that screen opens again.
void LockbarNotify::FadeAway() {
    if (!GetObject().IsActiveInHierarchy()) return Deactivate();
    StartRoutine(Fade(false, timeOut));
    After(timeOut, &LockbarNotify::Deactivate);
}

void LockbarNotify::DriftAway() {
    if (!GetObject().IsActiveInHierarchy()) return Deactivate();
    // With a timeOut of 0.5 the fade takes 0.4, and the toast is put away when the rise ends at
    // 0.5.
    StartRoutine(Fade(false, timeOut - kEarlyFadeOut));
    moveTweener2 = Rise(distanceMove * 0.5f, timeOut).OnComplete({this, &LockbarNotify::Deactivate});
}

Motion LockbarNotify::Rise(float distance, float seconds) {
    // Measured from the present height, so a distance of 100 ends 150 up after both rises.
    return Motion::MoveY(GetTransform(), GetTransform().Position().y + distance, seconds).SetRealTime();
}

Routine LockbarNotify::Fade(bool isFadingIn, float seconds) {
    // At 0.1 seconds the first step gives a progress of 0.2. A length of zero or less skips the
    // loop, and with it the division, and the line after it sets the final strength.
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += kFadeStep;
        const float progress = Clamp01(elapsed / seconds);
        SetAlpha(isFadingIn ? progress : 1.0f - progress);
        co_await RealSeconds(kFadeStep);
    }
    SetAlpha(isFadingIn ? 1.0f : 0.0f);
}

void LockbarNotify::SetAlpha(float alpha) {
    content->SetAlpha(alpha);
    background->SetAlpha(alpha);
}
