#pragma once

#include "engine/canvas/canvas.h"

// Scales the overlay canvas on its object so that it is as wide, or as high, as a reference screen. Without one, a
// canvas unit is a pixel.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height, and values between blend the two.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);

    // Screen pixels per canvas unit on the present screen.
    float ScaleFactor() const;

    void OnEnable() override { Apply(); }

private:
    void Apply() const;

    Vector2 referenceResolution{1080.0f, 1920.0f};
    float match = 0.0f;
};
