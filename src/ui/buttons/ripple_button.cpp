/*
 * Scales the button up over ZoomOutTime while it is pressed; letting go stops that routine and
 * puts the starting scale back at once.
 */
#include "ui/buttons/ripple_button.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

void RippleButton::OnStart() {
    baseScale = GetTransform().LocalScale();
}

void RippleButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (!interactable) return;
    pressRoutine.Stop();
    pressRoutine = StartRoutine(StartClick());
}

void RippleButton::OnPointerUp(const PointerEvent& /*event*/) {
    pressRoutine.Stop();
    GetTransform().SetLocalScale(baseScale);
}

void RippleButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable || (invokeOnce && invoked)) return;
    InvokeOnClick();
    invoked = true;
}

Routine RippleButton::StartClick() {
    for (float time = 0.0f; time < ZoomOutTime;) {
        // A delta of 0.02 makes time / ZoomOutTime 0.2 in the first frame, so a scale of 1 becomes
        // 1.04.
        time += Time::Delta();
        GetTransform().SetLocalScale(Lerp(baseScale, baseScale * activeScale, time / ZoomOutTime));
        co_await NextFrame();
    }
}
