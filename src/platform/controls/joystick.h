#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/canvas/graphics/image.h"
#include "platform/controls/control_behavior.h"

class Canvas;
class ClipPlayer;

namespace Corvane {

// The floating on-screen joystick. Its own rectangle is the touch area: the ring jumps to where a finger comes down,
// and dragging moves the knob and steers. A button that stands in the world is offered the touch first.
class Joystick : public Component,
                 public IControlBehavior,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler {
public:
    Ref<Image> backgroundImage;  // the ring, which rests at its anchor
    Ref<Image> handleImage;      // the knob, a child of the ring

    // Whichever of these is shown, it takes the alpha of `backgroundDisableColor`.
    Color backgroundActiveColor = kWhite;
    Color backgroundDisableColor = kWhite;
    Color handleActiveColor = kWhite;
    Color handleDisableColor = kWhite;

    float handleRange = 1.0f;  // the knob's travel, in radii of the ring
    float deadZone = 0.0f;     // input up to this length counts as none

    bool useTutorial = false;  // shows the hint until the first touch
    Ref<Object> tutorialPointer;

    // The joystick that was initialised last.
    static inline Ref<Joystick> Instance;

    // Becomes the current source under touch input. Under any other it deactivates its object, area and all.
    void Init(Canvas& pageCanvas);

    Vector3 MovementInput() const override { return {input.x, 0.0f, input.y}; }
    // True while a finger is down, also inside the dead zone.
    bool IsMovementInputNonZero() const override { return isActive; }
    Vector3 Input() const { return {input, 0.0f}; }
    Vector3 LookInput() const { return kZero; }
    bool IsLookInputNonZero() const { return false; }

    void EnableMovementControl() override;
    void DisableMovementControl() override;
    void ResetControl() override;

    void HideVisuals();
    void ShowVisuals();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    void OnDisable() override;

private:
    bool CanDrag(const PointerEvent& event) const { return isActive && event.pointerId == steeringPointerId; }
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPoint) const;
    void SetColors(Color background, Color handle);
    void SetTutorialDisplayed(bool displayed);

    Ref<RectTransform> baseRectTransform;
    Ref<RectTransform> backgroundRectTransform;
    Ref<RectTransform> handleRectTransform;
    Ref<Canvas> canvas;
    Ref<Camera> canvasCamera;
    Ref<ClipPlayer> joystickAnimator;

    bool isActive = false;
    int steeringPointerId = 0;  // of several fingers, the last one down steers
    Vector2 input{0.0f};
    Vector2 defaultAnchoredPosition{0.0f};
    bool isTutorialDisplayed = false;
    bool hideVisualsActive = false;
};

}  // namespace Corvane
