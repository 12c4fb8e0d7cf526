#pragma once

#include "engine/render/sprite.h"
#include "tween/floating_texts/floating_text_behavior.h"

class CanvasGroup;
class Image;

namespace Corvane {

// A text with an icon, in a container that grows, drifts and fades while the root stays where it is put.
class FloatingTextUpgradesBehavior : public FloatingTextBaseBehavior {
public:
    Ref<Transform> containerTransform;
    Ref<CanvasGroup> containerCanvasGroup;
    Ref<Image> iconImage;
    Ref<Text> floatingText;
    Vector3 offset = kZero;  // of the container's flight
    float time = 0.0f;       // seconds
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.0f;  // seconds
    AnimationCurve scaleAnimationCurve;
    float fadeTime = 0.0f;  // seconds
    Ease::Type fadeEasing = Ease::Type::Linear;

    void Activate(std::string_view text, float scaleMultiplier, Color color) override;
    // Keeps the root at that offset from a transform, until the next Activate.
    void FixToTarget(Ref<Transform> target, Vector3 offset);
    void SetIconAndColor(Sprite icon, Color color) const;

    void OnLateFrame() override;

protected:
    // Gives the drift, at whose end the text is put away.
    TweenHandle Show(std::string_view text, float scaleMultiplier);

private:
    void PutAway() const;

    Ref<Transform> targetTransform;
    Vector3 targetOffset = kZero;
};

namespace Brakkan {

// This one keeps the colour that it has, and tells nobody when it ends.
class FloatingTextUpgradesBehaviour : public FloatingTextUpgradesBehavior {
public:
    void Activate(std::string_view text, float scaleMultiplier, Color /*color*/) override {
        Show(text, scaleMultiplier);
    }
};

}  // namespace Brakkan
}  // namespace Corvane
