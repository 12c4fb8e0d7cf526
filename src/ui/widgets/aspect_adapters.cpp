/*
 * Polls the main camera's aspect ratio and passes a changed value to Adapt, which for a rectangle
 * applies the first placing whose range fits.
 */
#include "ui/widgets/aspect_adapters.h"

#include "engine/render/camera.h"

namespace GameSystem::Common::UI {

void AspectAdapter::AdaptIfChanged() {
    const Camera* camera = Camera::Main();
    // The stored aspect starts at 0, so the first look that finds a camera adapts.
    if (!camera || camera->Aspect() == currentAspect) return;
    currentAspect = camera->Aspect();
    Adapt(currentAspect);
}

Routine AspectAdapter::Watch() {
    // Runs until OnDisable stops it.
    while (true) {
        AdaptIfChanged();
        co_await Seconds(updateRate);
    }
}

AutoRectTransform::RectTransformCustom& AutoRectTransform::Add() {
    const RectTransform& rect = RectOf(*this);
    customs.push_back({.anchorMin = rect.AnchorMin(),
                       .anchorMax = rect.AnchorMax(),
                       .anchoredPosition = rect.AnchoredPosition(),
                       .sizeDelta = rect.SizeDelta(),
                       .pivot = rect.Pivot()});
    // The reference holds only until the next Add, which may move the vector's elements.
    return customs.back();
}

void AutoRectTransform::OnEnable() {
    if (autoRect) {
        StartWatching();
    } else {
        AdaptIfChanged();
    }
}

void AutoRectTransform::Adapt(float aspect) {
    for (const RectTransformCustom& custom : customs) {
        // Where ranges overlap, the earlier entry wins. If none fits, the rectangle stays as it
        // is.
        if (aspect < custom.aspectRatioRange.x || aspect > custom.aspectRatioRange.y) continue;
        RectTransform& rect = RectOf(*this);
        rect.SetPivot(custom.pivot);
        rect.SetAnchors(custom.anchorMin, custom.anchorMax);
        rect.SetSizeDelta(custom.sizeDelta);
        rect.SetAnchoredPosition(custom.anchoredPosition);
        return;
    }
}

}  // namespace GameSystem::Common::UI
