/*
 * Turns the pointer's place along a track into a clamped value, and the value back into anchors or
 * a fill amount.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/graphics/image.h"
#include "engine/render/camera.h"

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // The comparison is with the clamped value, so dragging on beyond an end raises nothing more.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue, minValue, maxValue);
    ShowValue();
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    // Clamps again and redraws: with a value of 8, a new limit of 5 gives 5 and raises the event.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Anchors are shares of the parent, so the moving part's parent is the track.
    const RectTransform* moving = handleRect ? handleRect : fillRect;
    const RectTransform& track = moving && moving->ParentRect() ? *moving->ParentRect() : RectOf(*this);
    if (const std::optional<Vector2> point = track.ScreenPointToLocalPoint(event.position, event.camera)) {
        // On a track from -100 to 100, a point at 50 gives 0.75 of the range.
        SetValue(Lerp(minValue, maxValue, InverseLerp(track.GetRect().x, track.GetRect().Max().x, point->x)));
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (handleRect) handleRect->SetAnchors({share, handleRect->AnchorMin().y}, {share, handleRect->AnchorMax().y});
    if (!fillRect) return;

    auto* image = fillRect->GetComponent<Image>();
    if (image && image->GetFill() != Image::Fill::None) {
        image->SetFillAmount(share);
    } else {
        fillRect->SetAnchors({0.0f, fillRect->AnchorMin().y}, {share, fillRect->AnchorMax().y});
    }
}
