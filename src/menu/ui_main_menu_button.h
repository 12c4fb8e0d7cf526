#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/curve.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Slides a side button off the screen and back. It takes no orders while it is moving.
class UIMainMenuButton {
public:
    Ref<RectTransform> rect;
    AnimationCurve showStoreAdButtonsCurve;
    AnimationCurve hideStoreAdButtonsCurve;
    float showHideDuration = 0.0f;  // seconds

    // Where the rectangle is now is where it shows.
    void Init(float hiddenX);
    void Show(bool immediately);
    void Hide(bool immediately);

private:
    void Slide(float fromX, float toX, const AnimationCurve& curve, bool immediately);

    float savedRectPosX = 0.0f;
    float rectXPosBehindOfTheScreen = 0.0f;
    TweenHandle showHideCase;
};

}  // namespace Corvane
