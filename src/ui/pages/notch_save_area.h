#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/screen.h"

namespace Corvane {

// Anchors rectangles to the part of the screen that no notch and no advertisement banner covers. Each must be the
// child of something that fills the screen. The scene's UIController holds the settings.
class NotchSaveArea : public Referable {
public:
    static constexpr float kBannerHeight = 90.0f;  // pixels

    // Set by the advertisements: whether a band along the bottom must stay free for a banner. Asked at every fit.
    static inline std::function<bool()> needsBannerBand;

    std::vector<Ref<RectTransform>> safePanels;  // fitted from the start
    bool conformX = true;                        // when off, the full width is used
    bool conformY = true;                        // when off, the full height is used

    void Init();

    static void RegisterRectTransform(Ref<RectTransform> rectTransform);
    // Fits again if the screen has changed since the last fit.
    static void Refresh(bool forceRefresh = false);
    static void ApplySafeArea(Rect area);

private:
    static inline Ref<NotchSaveArea> notchSaveArea;
    static inline std::vector<Ref<RectTransform>> registeredTransforms;
    static inline Rect lastSafeArea;
    static inline Vector2Int lastScreenSize{0, 0};
    static inline Screen::Orientation lastOrientation = Screen::Orientation::AutoRotation;
};

}  // namespace Corvane
