#pragma once

#include "engine/canvas/rect_transform.h"

// Fades and locks everything on and below its object together. Groups inside each other multiply.
class CanvasGroup : public Component {
public:
    // A group at alpha 0 costs nothing to draw, but still catches the pointer.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    // When false, the buttons and sliders below act as if they were not interactable.
    void SetInteractable(bool value);

    // False when a group on or above the transform is not interactable.
    static bool AllowsInteraction(const Transform& transform);

    void OnCreate() override;

private:
    float alpha = 1.0f;
    bool interactable = true;
};
