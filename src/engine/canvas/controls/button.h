#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/graphics/image.h"

// Raises an event when it, or any graphic below it, is tapped while it is enabled and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Its target graphic, or else the graphic of its own object, if that is an image.
    Image* GetImage() const {
        return targetGraphic ? dynamic_cast<Image*>(targetGraphic.Get()) : GetComponent<Image>();
    }

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsActiveAndEnabled() && IsInteractable()) onClick();
    }

    Event<> onClick;
};
