#pragma once

#include "core/values/simple_callbacks.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"

class CanvasGroup;
class Image;
class RectTransform;
class Text;

namespace Corvane {

// A "+amount" label with an icon on a canvas. It pulses, ever faster and larger, while the amount adds up, and then
// flies off. Its object carries a CanvasGroup.
class FlyingTextBehavior : public Component {
public:
    Ref<Text> text;
    Ref<Image> image;
    AnimationCurve scaleAnimationCurve;  // one pulse, from 0 to 1

    int Amount() const { return amount; }
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    void Init(RectTransform& parent, Sprite icon, Vector2 position);
    void UpdateText(int newAmount);
    void Fly(Vector2 finalPosition, SimpleCallback onComplete);

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    int amount = 0;
    int order = 0;
    float startTime = 0.0f;
    bool isAlive = false;
};

}  // namespace Corvane
