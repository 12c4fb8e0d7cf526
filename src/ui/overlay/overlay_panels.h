#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/curve.h"
#include "tween/tween_handle.h"
#include "ui/overlay/overlay.h"

class Image;
class RawImage;

namespace Corvane {

// The plain black cover of a scene that brings none of its own.
class DummyOverlayPanel : public Referable, public IOverlayPanel {
public:
    void SetCanvas(Ref<Canvas> value) { canvas = value; }

    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override { FadeTo(1.0f, duration, std::move(onCompleted)); }
    void Hide(float duration, SimpleCallback onCompleted) override { FadeTo(0.0f, duration, std::move(onCompleted)); }
    void SetState(bool state) override { canvas->SetEnabled(state); }
    void SetLoadingState(bool /*state*/) override {}

private:
    void FadeTo(float alpha, float duration, SimpleCallback onCompleted);

    Ref<Canvas> canvas;
    Ref<Image> image;
    TweenHandle fadeTweenCase;
};

// What the panels that a scene provides have in common. The object needs a canvas of its own.
class SceneOverlayPanel : public Component, public IOverlayPanel {
public:
    Ref<Object> loadingObject;  // optional

    void Init() override { canvas = GetComponent<Canvas>(); }
    void Clear() override { KillActive(tweenCase); }
    void SetState(bool state) override { canvas->SetEnabled(state); }
    void SetLoadingState(bool state) override;

protected:
    Ref<Canvas> canvas;
    TweenHandle tweenCase;
};

// Fades everything on its object as one group.
class FadeOverlayPanel : public SceneOverlayPanel {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    void Init() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    void FadeTo(float alpha, Ease::Type easing, float duration, SimpleCallback onCompleted);

    Ref<CanvasGroup> canvasGroup;
};

// Fades a vertical gradient, which is stretched until its opaque part is as high as the screen.
class SwapOverlayPanel : public SceneOverlayPanel {
public:
    Ref<RawImage> image;
    Gradient gradient;  // from the bottom up

    void Init() override;
    void Show(float duration, SimpleCallback onCompleted) override { FadeTo(1.0f, duration, std::move(onCompleted)); }
    void Hide(float duration, SimpleCallback onCompleted) override { FadeTo(0.0f, duration, std::move(onCompleted)); }

private:
    void FadeTo(float alpha, float duration, SimpleCallback onCompleted);
};

}  // namespace Corvane
