/*
 * Each change sets its flag first and then calls RefreshState, which derives state and tint from
 * the flags and from the canvas groups above.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    RefreshState();
}

void Selectable::Select() {
    EventSystem::SetSelectedObject(&GetObject());
}

void Selectable::RefreshState() {
    State newState = isPressed ? State::Pressed : State::Normal;
    Color tint = isPressed ? pressedTint : kWhite;
    // This comes last so that disabled wins over pressed; isPressed itself stays set.
    if (!IsInteractable()) {
        newState = State::Disabled;
        tint = disabledTint;
    }
    if (Graphic* face = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>()) face->SetTint(tint);
    // The new state is stored before the event goes out, so a listener that calls GetState sees
    // it, and a refresh that changes nothing raises no event.
    if (std::exchange(state, newState) != newState) stateChanged(newState);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    Select();
    isPressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    isPressed = false;
    RefreshState();
}

void Selectable::OnEnable() {
    MarkAsControl(*this);
    RefreshState();
}

// It will not hear of the release.
void Selectable::OnDisable() {
    if (std::exchange(isPressed, false)) RefreshState();
}
