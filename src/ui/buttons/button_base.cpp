/*
 * Handles the press animation apart from the click. A press starts a routine that shrinks the
 * button towards clickScale; a release or a disable stops it and puts back the scale read in
 * OnStart. Clicks come through their own event.
 */
#include "ui/buttons/button_base.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

void ButtonBase::OnStart() {
    originScale = GetTransform().LocalScale();
}

void ButtonBase::OnPointerDown(const PointerEvent& /*event*/) {
    pointerDown = true;
    if (!interactable) return;
    pressRoutine.Stop();
    pressRoutine = StartRoutine(StartClick());
}

void ButtonBase::OnPointerUp(const PointerEvent& /*event*/) {
    EndPress();
}

void ButtonBase::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable || (invokeOnce && invoked)) return;
    // Set before the listeners run, so one that calls ResetInvokeState leaves the button ready for
    // another click.
    invoked = true;
    InvokeOnClick();
}

void ButtonBase::EndPress() {
    // Without a press nothing is written, so a disable keeps a scale set elsewhere.
    if (!std::exchange(pointerDown, false)) return;
    pressRoutine.Stop();
    GetTransform().SetLocalScale(originScale);
}

// It counts a fixed step for each frame, so that it takes as long at any time scale.
Routine ButtonBase::StartClick() {
    // With a step of 0.02 this gives 5 frames, and a scale of 1 falls by 0.01 in each, down to
    // 0.95.
    const int frames = RoundToInt(ZoomOutTime / Time::kPhysicsStep);
    for (int frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        GetTransform().SetLocalScale(Lerp(originScale, originScale * clickScale, progress));
        co_await NextFrame();
    }
}

Routine ButtonBase::StartExit() {
    for (float time = 0.0f; time < ZoomInTime;) {
        time += Time::Delta();
        GetTransform().SetLocalScale(Lerp(originScale * clickScale, originScale, time / ZoomInTime));
        co_await NextFrame();
    }
}
