/*
 * Turns one finger's touch into a steering vector of length 0 to 1 and draws it as a knob inside a
 * ring. OnPointerDown places the ring, records which finger steers and passes the same event to
 * OnDrag, which computes `input`. CanDrag lets through only that finger, and ResetControl ends the
 * steering on release, on disabling or when movement is switched off. Init must run first, since
 * the other methods use the rectangles and the canvas that it stores.
 */
#include "platform/controls/joystick.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "platform/controls/control.h"
#include "ui/buttons/world_space_button.h"

namespace Corvane {

void Joystick::Init(Canvas& pageCanvas) {
    canvas = pageCanvas;
    canvasCamera = pageCanvas.GetCamera();
    Instance = this;

    joystickAnimator = GetComponent<ClipPlayer>();
    baseRectTransform = RectOf(*this);
    backgroundRectTransform = backgroundImage->GetRectTransform();
    handleRectTransform = handleImage->GetRectTransform();

    const Vector2 middle(0.5f);
    baseRectTransform->SetPivot(middle);
    // An anchored position of zero now means the centre of the ring, which OnDrag and ResetControl
    // rely on when they place the knob.
    handleRectTransform->Pin(middle, Vector2(0.0f), handleRectTransform->Size());
    defaultAnchoredPosition = baseRectTransform->AnchoredPosition();

    isActive = false;
    SetTutorialDisplayed(useTutorial);
    SetColors(backgroundDisableColor, handleDisableColor);

    if (Control::GetInputType() == InputType::UIJoystick) {
        Control::SetControl(this);
    } else {
        SetActive(false);
    }
}

void Joystick::EnableMovementControl() {
    SetActive(true);
}

void Joystick::DisableMovementControl() {
    SetActive(false);
    ResetControl();
}

// The finger may still be down here. With `isActive` cleared its further drags fail CanDrag, so
// steering resumes only with a new OnPointerDown.
void Joystick::ResetControl() {
    isActive = false;
    input = Vector2(0.0f);
    SetColors(backgroundDisableColor, handleDisableColor);
    backgroundRectTransform->SetAnchoredPosition(defaultAnchoredPosition);
    handleRectTransform->SetAnchoredPosition(Vector2(0.0f));
}

void Joystick::HideVisuals() {
    hideVisualsActive = true;
    backgroundImage->SetAlpha(0.0f);
    handleImage->SetAlpha(0.0f);
}

void Joystick::ShowVisuals() {
    hideVisualsActive = false;
    backgroundImage->SetAlpha(1.0f);
    handleImage->SetAlpha(1.0f);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // When a world button takes the touch, no state changes here, so the release of that finger
    // fails CanDrag and OnPointerUp passes it on to the raycaster.
    if (WorldSpaceRaycaster::Raycast(event)) return;
    if (isTutorialDisplayed) SetTutorialDisplayed(false);

    // The ring moves before OnDrag runs, because OnDrag measures the finger from the ring's
    // current position.
    backgroundRectTransform->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    SetColors(backgroundActiveColor, handleActiveColor);
    // Both fields must be set before the call to OnDrag, or CanDrag would reject this event.
    isActive = true;
    steeringPointerId = event.pointerId;
    OnMovementInputActivated();
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!CanDrag(event)) return;

    const Vector3 ringPosition = backgroundRectTransform->Position();
    // Without a camera the ring's position is used as screen coordinates directly.
    const Vector2 centre(canvasCamera ? canvasCamera->WorldToScreenPoint(ringPosition) : ringPosition);
    const Vector2 radius = backgroundRectTransform->Size() * 0.5f;
    // The offset is in pixels and the radius in canvas units, hence the scale factor. With a ring
    // 200 units wide and a factor of 2, the radius is 200 pixels, so a finger 100 pixels to the
    // right gives a reach of 0.5 and, at a `handleRange` of 1, moves the knob 50 units.
    const Vector2 reach = (event.position - centre) / (radius * canvas->ScaleFactor());

    // Beyond the dead zone the reach is not rescaled: with a dead zone of 0.2, a reach of 0.2
    // gives zero and 0.3 gives 0.3. A finger outside the ring keeps its direction at length 1.
    input = Length(reach) <= deadZone ? Vector2(0.0f) : ClampLength(reach, 1.0f);
    handleRectTransform->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    // A finger that lost the steering to a later one also takes the other branch, and its release
    // leaves the joystick running.
    if (CanDrag(event)) {
        ResetControl();
    } else {
        WorldSpaceRaycaster::OnPointerUp(event);
    }
}

// It would not hear of the finger's release.
void Joystick::OnDisable() {
    if (isActive) ResetControl();
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
    const std::optional<Vector2> localPoint = baseRectTransform->ScreenPointToLocalPoint(screenPoint, canvasCamera);
    if (!localPoint) return Vector2(0.0f);
    // The local point is counted from the pivot, an anchored position from the anchor. With the
    // pivot at 0.5, the anchor at 0 and a width of 400, the difference is -0.5, so a local x of 0
    // becomes 200.
    const Vector2 anchorFromPivot = backgroundRectTransform->AnchorMax() - baseRectTransform->Pivot();
    return *localPoint - anchorFromPivot * baseRectTransform->Size();
}

void Joystick::SetColors(Color background, Color handle) {
    // While the visuals are hidden a touch still changes the colours, and the zero alpha keeps it
    // from revealing them.
    const float alpha = hideVisualsActive ? 0.0f : backgroundDisableColor.a;
    backgroundImage->SetColor(background.WithAlpha(alpha));
    handleImage->SetColor(handle.WithAlpha(alpha));
}

void Joystick::SetTutorialDisplayed(bool displayed) {
    isTutorialDisplayed = displayed;
    if (joystickAnimator) joystickAnimator->SetEnabled(displayed);
    if (tutorialPointer) tutorialPointer->SetActive(displayed);
}

}  // namespace Corvane
