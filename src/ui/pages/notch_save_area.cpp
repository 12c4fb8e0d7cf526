/*
 * Turns the safe area from pixels into anchors, as shares of the screen, and sets them on every
 * registered rectangle. Init and RegisterRectTransform force a fit, while a plain Refresh compares
 * the screen with the last one first. The list and the last fit are static and so outlast a scene.
 */
#include "ui/pages/notch_save_area.h"

namespace Corvane {

void NotchSaveArea::Init() {
    notchSaveArea = this;
    registeredTransforms.insert(registeredTransforms.end(), safePanels.begin(), safePanels.end());
    // The last fit may have been the previous scene's, which these panels took no part in.
    Refresh(true);
}

void NotchSaveArea::RegisterRectTransform(Ref<RectTransform> rectTransform) {
    registeredTransforms.push_back(rectTransform);
    Refresh(true);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    const Vector2Int screenSize(Screen::Width(), Screen::Height());
    const bool hasChanged = Screen::SafeArea() != lastSafeArea || screenSize != lastScreenSize ||
                            Screen::GetOrientation() != lastOrientation;
    if (!hasChanged && !forceRefresh) return;

    lastScreenSize = screenSize;
    lastOrientation = Screen::GetOrientation();
    ApplySafeArea(Screen::SafeArea());
}

void NotchSaveArea::ApplySafeArea(Rect area) {
    // A rectangle registered before Init waits in the list, and the fit that Init forces picks it
    // up.
    if (!notchSaveArea) return;
    // Kept as it came, before the changes below, because Refresh compares it with the raw safe
    // area.
    lastSafeArea = area;

    const Vector2 screenSize = Screen::Size();
    if (!notchSaveArea->conformX) {
        area.x = 0.0f;
        area.width = screenSize.x;
    }
    if (!notchSaveArea->conformY) {
        area.y = 0.0f;
        area.height = screenSize.y;
    }
    if (needsBannerBand && needsBannerBand()) {
        // Only the bottom edge moves: 0 to 2000 becomes 90 to 2000, which on a screen 2000 pixels
        // high gives a lower anchor of 0.045.
        area.y += kBannerHeight;
        area.height -= kBannerHeight;
    }

    const Vector2 anchorMin = area.Min() / screenSize;
    const Vector2 anchorMax = area.Max() / screenSize;
    const bool isUsable = anchorMin.x >= 0.0f && anchorMin.y >= 0.0f && anchorMax.x >= 0.0f && anchorMax.y >= 0.0f;
    if (!isUsable) return;

    // Rectangles that are gone must leave the list before the loop uses each one.
    std::erase_if(registeredTransforms, [](const Ref<RectTransform>& rect) { return !rect; });
    for (const Ref<RectTransform>& rect : registeredTransforms) rect->SetAnchors(anchorMin, anchorMax);
}

}  // namespace Corvane
