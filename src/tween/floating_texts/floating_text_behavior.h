#pragma once

// Floating texts that grow out of nothing.

#include "tween/floating_texts/floating_text_base_behavior.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Grows along a curve while it drifts away.
class FloatingTextBehavior : public FloatingTextBaseBehavior {
public:
    Vector3 offset = kZero;  // of the flight from where it was spawned
    float time = 0.0f;       // seconds
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.0f;  // seconds
    AnimationCurve scaleAnimationCurve;

    void Activate(std::string_view text, float scaleMultiplier, Color color) override;

    // Calls back when the running drift has come that far, from 0 to 1.
    void AddOnTimeReached(float t, SimpleCallback callback) const;
    void SetText(std::string_view text) const;
    void Reset() const;

private:
    TweenHandle scaleTween;
    TweenHandle moveTween;
};

// Stays with a transform until it is told to let go.
class FollowingTextBehavior : public FloatingTextBaseBehavior {
public:
    Ref<Text> floatingText;
    float scaleTime = 0.0f;  // seconds
    AnimationCurve scaleAnimationCurve;

    using FloatingTextBaseBehavior::Activate;
    void Activate(Ref<Transform> followed, Vector3 offset);
    void Unload() { followTransform = nullptr; }

    void OnFrame() override;

private:
    Ref<Transform> followTransform;
    Vector3 followOffset = kZero;
};

namespace Brakkan {

// Grows with an easing while it drifts away. It keeps its template's colour and tells nobody when it ends.
class FloatingTextFollowBehaviour : public FloatingTextBaseBehavior {
public:
    Ref<Text> floatingText;
    Vector3 offset = kZero;  // of the flight from where it was spawned
    float time = 0.0f;       // seconds
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.0f;  // seconds
    Ease::Type scaleEasing = Ease::Type::Linear;

    void Activate(std::string_view text, float scaleMultiplier, Color color) override;
};

}  // namespace Brakkan
}  // namespace Corvane
