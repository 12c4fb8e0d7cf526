#pragma once

#include "engine/canvas/rect_transform.h"
#include "tween/tween_case.h"

namespace Corvane::Brakkan {

// Moves a rectangle from where it is to another anchored position and back, until it is killed.
class TabAnimation : public TweenCase {
public:
    TabAnimation(Ref<RectTransform> target, Vector2 to)
        : tweenObject(target), startValue(target->AnchoredPosition()), resultValue(to) {}

    bool Validate() override { return tweenObject != nullptr; }
    void DefaultComplete() override { tweenObject->SetAnchoredPosition(resultValue); }

    void Invoke(float /*deltaTime*/) override {
        tweenObject->SetAnchoredPosition(startValue + (resultValue - startValue) * Interpolate(state));
        if (state < 1.0f) return;
        state = 0.0f;
        isCompleted = false;
        std::swap(startValue, resultValue);
    }

private:
    Ref<RectTransform> tweenObject;
    Vector2 startValue;
    Vector2 resultValue;
};

}  // namespace Corvane::Brakkan
