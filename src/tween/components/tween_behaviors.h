#pragma once

// The kinds of TweenBehavior, one for each property.

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/graphic.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "tween/components/tween_behavior.h"

namespace Corvane {

// The local scale.
class ScaleTweenBehavior : public TweenBehavior<Transform, Vector3> {
    Vector3 TargetValue() override { return TargetComponent().LocalScale(); }
    void SetTargetValue(Vector3 value) override { TargetComponent().SetLocalScale(value); }
    TweenHandle StartCase(Vector3 result) override { return DOScale(TargetComponent(), result, duration); }
};

// The Euler angles in the world.
class RotateTweenBehavior : public TweenBehavior<Transform, Vector3> {
    Vector3 TargetValue() override { return TargetComponent().EulerAngles(); }
    void SetTargetValue(Vector3 value) override { TargetComponent().SetEulerAngles(value); }
    TweenHandle StartCase(Vector3 result) override { return DORotate(TargetComponent(), result, duration); }
};

// The anchored position, with its depth.
class AnchoredPositionTweenBehavior : public TweenBehavior<RectTransform, Vector3> {
    Vector3 TargetValue() override { return TargetComponent().AnchoredPosition3D(); }
    void SetTargetValue(Vector3 value) override { TargetComponent().SetAnchoredPosition3D(value); }
    TweenHandle StartCase(Vector3 result) override { return DOAnchoredPosition(TargetComponent(), result, duration); }
};

// The colour of an image or a text.
class ColorTweenBehavior : public TweenBehavior<Graphic, Color> {
    Color TargetValue() override { return TargetComponent().GetColor(); }
    void SetTargetValue(Color value) override { TargetComponent().SetColor(value); }
    TweenHandle StartCase(Color result) override { return DOColor(TargetComponent(), result, duration); }
};

// The alpha of a canvas group.
class FadeTweenBehavior : public TweenBehavior<CanvasGroup, float> {
    float TargetValue() override { return TargetComponent().Alpha(); }
    void SetTargetValue(float value) override { TargetComponent().SetAlpha(value); }
    TweenHandle StartCase(float result) override { return DOFade(TargetComponent(), result, duration); }
};

}  // namespace Corvane
