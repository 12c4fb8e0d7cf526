/*
 * Implements the looks of the overlay: a plain image, a canvas group and a baked gradient. In each
 * of them Show and Hide come down to a FadeTo towards alpha 1 or 0 in real time, with the caller's
 * callback run on completion. Each panel keeps one tween and kills it before starting the next.
 * Init has to run first, since it prepares what the fades work on.
 */
#include "ui/overlay/overlay_panels.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/texture.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

namespace {

constexpr int kGradientRows = 100;
constexpr float kGradientOverhang = 10.0f;  // canvas units wider than the screen

TweenTiming InRealTime(float seconds) {
    return {seconds, 0.0f, /*unscaled=*/true};
}

// The size of the screen in the main canvas's units.
Vector2 ScreenInCanvasUnits(const Canvas& canvas) {
    const Vector2 reference = UIController::GetCanvasScaler()->ReferenceResolution();
    const Vector2 pixels = canvas.PixelRect().Size();
    // This follows the scaler's match: height is fixed on a tablet, width elsewhere. With a
    // reference of 1080 by 1920, a narrow screen of 1000 by 2000 pixels gives 1080 by 2160 units.
    if (UIController::IsTablet()) return {reference.y * (pixels.x / pixels.y), reference.y};
    return {reference.x, reference.x * (pixels.y / pixels.x)};
}

// The share of a gradient between its first and its last opaque key; all of it when there is no such stretch.
float OpaqueShare(const Gradient& gradient) {
    const auto isOpaque = [](const Gradient::Key& key) { return key.color.a == 1.0f; };
    const auto first = std::find_if(gradient.keys.begin(), gradient.keys.end(), isOpaque);
    if (first == gradient.keys.end()) return 1.0f;
    // Opaque keys at 0.25 and 0.75 give 0.5. A single opaque key gives 0, which must not be
    // returned because the caller divides by the share.
    const float share = std::find_if(gradient.keys.rbegin(), gradient.keys.rend(), isOpaque)->time - first->time;
    return share > 0.0f ? share : 1.0f;
}

std::shared_ptr<Texture> Bake(const Gradient& gradient) {
    Bitmap bitmap(1, kGradientRows);
    for (int row = 0; row < kGradientRows; ++row) {
        // Dividing by 99, not 100, makes the last row land exactly on the gradient's end at 1.
        const Color color = gradient.Evaluate(static_cast<float>(row) / (kGradientRows - 1));
        // Rows are written in reverse, as the gradient runs from the bottom up: its start goes to
        // row 99. The colour is stored multiplied by its alpha.
        bitmap.At(0, kGradientRows - 1 - row) =
            Rgba8::FromFloats(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

}  // namespace

void DummyOverlayPanel::Init() {
    Object& cover = Object::Create<RectTransform>("Overlay Image", &canvas->GetTransform());
    RectOf(cover).Stretch();
    image = cover.AddComponent<Image>(Sprite(), kClear);
}

void DummyOverlayPanel::Clear() {
    KillActive(fadeTweenCase);
    // The canvas was made for this panel alone, so it is destroyed along with the image under it.
    // The scene's panels only stop their tween.
    if (canvas) Destroy(canvas->GetObject());
}

void DummyOverlayPanel::FadeTo(float alpha, float duration, SimpleCallback onCompleted) {
    // If an interrupted Hide could still complete, it would switch the canvas off under a later
    // Show.
    KillActive(fadeTweenCase);
    fadeTweenCase = DOFade(image, alpha, InRealTime(duration)).OnComplete(std::move(onCompleted));
}

void SceneOverlayPanel::SetLoadingState(bool state) {
    if (loadingObject) loadingObject->SetActive(state);
}

void FadeOverlayPanel::Init() {
    // The base finds the canvas, which SetState needs straight after Init.
    SceneOverlayPanel::Init();
    canvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0.0f);
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    FadeTo(1.0f, showEasingType, duration, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    FadeTo(0.0f, hideEasingType, duration, std::move(onCompleted));
}

void FadeOverlayPanel::FadeTo(float alpha, Ease::Type easing, float duration, SimpleCallback onCompleted) {
    KillActive(tweenCase);
    tweenCase = DOFade(canvasGroup, alpha, InRealTime(duration)).SetEasing(easing).OnComplete(std::move(onCompleted));
}

void SwapOverlayPanel::Init() {
    SceneOverlayPanel::Init();
    const Vector2 screen = ScreenInCanvasUnits(*canvas);
    RectTransform& rect = image->GetRectTransform();
    rect.SetAnchoredPosition(Vector2(0.0f));
    // On a screen 1920 units high, a share of 0.5 makes the image 3840 high, so that its opaque
    // half measures 1920.
    rect.SetSizeDelta({screen.x + kGradientOverhang, screen.y / OpaqueShare(gradient)});
    image->SetTexture(Bake(gradient));
}

void SwapOverlayPanel::FadeTo(float alpha, float duration, SimpleCallback onCompleted) {
    KillActive(tweenCase);
    // Each fade starts from the opposite end, 0 for Show and 1 for Hide, wherever an interrupted
    // one had got to.
    image->SetAlpha(1.0f - alpha);
    tweenCase = DOFade(image, alpha, InRealTime(duration)).OnComplete(std::move(onCompleted));
}

}  // namespace Corvane
