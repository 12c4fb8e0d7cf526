#pragma once

// Tweens that scroll a view to something in its content. An axis that the view does not scroll along goes to 0.

#include "tween/tween_handle.h"

class RectTransform;
class ScrollRect;

namespace Corvane {

// `target` is a point in the world; the offsets are in the viewport's units.
TweenHandle SnapToTarget(const ScrollRect& scrollRect, Vector3 target, float duration, float offsetX = 0.0f,
                         float offsetY = 0.0f);
TweenHandle DoSnapTargetTop(const ScrollRect& scrollRect, const RectTransform& target, float duration,
                            float offsetX = 0.0f, float offsetY = 0.0f);
TweenHandle DoSnapTargetBottom(const ScrollRect& scrollRect, const RectTransform& target, float duration,
                               float offsetX = 0.0f, float offsetY = 0.0f);

}  // namespace Corvane
