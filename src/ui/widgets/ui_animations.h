#pragma once

// The two stock ways for a piece of a page to come and go. A page keeps them as plain fields:
//
//     panelScale = UIScaleAnimation(panel);
//     panelScale.Show(1.05f, 0.3f);

#include "engine/canvas/canvas_group.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Fades an object in and out in real time, through a canvas group that it adds if there is none.
class UIFadeAnimation {
public:
    UIFadeAnimation() = default;
    explicit UIFadeAnimation(Object& object) : fadeCanvasGroup(object.GetOrAddComponent<CanvasGroup>()) {}
    explicit UIFadeAnimation(const Component& component) : UIFadeAnimation(component.GetObject()) {}

    CanvasGroup* FadeCanvasGroup() const { return fadeCanvasGroup; }

    void Show(float duration = 0.4f, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
    void Hide(float duration = 0.4f, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});

private:
    void FadeTo(float alpha, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    Ref<CanvasGroup> fadeCanvasGroup;
    TweenHandle fadeTweenCase;
};

// Pops a transform in and out on scaled time, by way of `scaleMultiplier`.
class UIScaleAnimation {
public:
    UIScaleAnimation() = default;
    explicit UIScaleAnimation(const Object& object) : transform(object.GetTransform()) {}
    explicit UIScaleAnimation(const Component& component) : transform(component.GetTransform()) {}

    Transform* GetTransform() const { return transform; }

    void Show(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Hide(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    // Stops it where it is.
    void Unload() { KillActive(scaleTweenCase); }

private:
    void ScaleTo(float scale, float scaleMultiplier, float duration, float delay, bool immediately,
                 SimpleCallback onCompleted);

    Ref<Transform> transform;
    TweenHandle scaleTweenCase;
};

}  // namespace Corvane
