#pragma once

#include "engine/canvas/events/pointer_handlers.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/scene/event.h"

// What buttons and sliders share: they can be pressed, selected and switched off, and show it by tinting a graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    // One that is not interactable still stops the pointer. A canvas group above it can switch it off too.
    bool IsInteractable() const override;
    void SetInteractable(bool value);

    State GetState() const { return state; }
    // Makes it the event system's selected object.
    void Select();
    // Works the state out again and shows it.
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

    // The graphic of its own object unless another is linked.
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1.0f};
    Color disabledTint{0.7f, 0.7f, 0.7f, 1.0f};
    // For further feedback, such as sinking onto its lip or turning grey.
    Event<State> stateChanged;

private:
    bool interactable = true;
    bool isPressed = false;
    State state = State::Normal;
};
