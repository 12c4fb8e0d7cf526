#pragma once

// Tweens of an interface object's place and size.

#include "tween/tween_handle.h"

class Graphic;
class RectTransform;

namespace Corvane {

TweenHandle DOAnchoredPosition(Ref<RectTransform> rect, Vector2 resultValue, TweenTiming timing);
TweenHandle DOAnchoredPosition(Ref<RectTransform> rect, Vector3 resultValue, TweenTiming timing);
// The height that it heads for is multiplied by the curve, which runs over the linear progress.
TweenHandle DOAnchoredPositionWithVerticalOffset(Ref<RectTransform> rect, Vector2 resultValue,
                                                 const AnimationCurve& verticalOffset, TweenTiming timing);
TweenHandle DOAnchoredPositionShake(Ref<RectTransform> rect, float magnitude, TweenTiming timing);
// These two change the size delta.
TweenHandle DOSizeScale(Ref<RectTransform> rect, float factor, TweenTiming timing);
TweenHandle DOSize(Ref<RectTransform> rect, Vector3 resultValue, TweenTiming timing);

// The same for a graphic's rectangle.
TweenHandle DOAnchoredPosition(Ref<Graphic> graphic, Vector2 resultValue, TweenTiming timing);
TweenHandle DOAnchoredPosition(Ref<Graphic> graphic, Vector3 resultValue, TweenTiming timing);
TweenHandle DOAnchoredPositionShake(Ref<Graphic> graphic, float magnitude, TweenTiming timing);
TweenHandle DOSizeScale(Ref<Graphic> graphic, float factor, TweenTiming timing);
TweenHandle DOSize(Ref<Graphic> graphic, Vector3 resultValue, TweenTiming timing);

}  // namespace Corvane
