#pragma once

#include "engine/canvas/controls/selectable.h"

// A value that is set by dragging from left to right, or only shown when it is not interactable.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    // Clamped to the range. Raises onValueChanged when it differs.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetMaxValue(float limit);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnEnable() override;
    void OnStart() override { ShowValue(); }

    // Both are optional, and move inside their own parents. The fill's right anchor follows the value (or its fill
    // amount, if it is a filled image), and so do both horizontal anchors of the handle.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

private:
    void ShowValue();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};
