#pragma once

#include "engine/canvas/rect_transform.h"

class Image;
class ScrollRect;

namespace Corvane::Brakkan {

// The size of a small panel by the number of things in it.
class UIHelper {
public:
    static constexpr float PANEL_HEIGHT = 115.0f;
    static constexpr std::array<Vector2, 6> PANEL_SIZES{{{200.0f, PANEL_HEIGHT},
                                                         {215.0f, PANEL_HEIGHT},
                                                         {240.0f, PANEL_HEIGHT},
                                                         {268.0f, PANEL_HEIGHT},
                                                         {285.0f, PANEL_HEIGHT},
                                                         {300.0f, PANEL_HEIGHT}}};

    // The largest for a count that the table lacks.
    static Vector2 GetPanelSize(int count);
};

}  // namespace Corvane::Brakkan

namespace GameSystem::Common::Utilities {

// Odd jobs on graphics and scroll views.
class UIHelper {
public:
    // Makes the image as large as fits into `size` without distorting its sprite.
    static void SetPerfectSize(Image& image, Vector2 size);
    static void SetAlpha(Graphic& graphic, float alpha);
    // Every material can be masked, so `isMask` changes nothing.
    static void SetGray(Graphic& graphic, bool isOn, bool isMask = false);

    // The upright rectangle around `source`, in the space of `target`.
    static Rect TransformBoundsTo(const RectTransform& source, const Transform& target);
    // A distance in the viewport as a share of how far the content can move. Throws for an axis other than 0 or 1.
    static float NormalizeScrollDistance(const ScrollRect& scrollRect, int axis, float distance);
    // The position, from 0 to 1, that brings `target` as near to the middle of the viewport as it can come.
    static float GetVerticalNormalizedPositionAt(const ScrollRect& scrollRect, const RectTransform& target);
    static float GetHorizotalNormalizedPositionAt(const ScrollRect& scrollRect, const RectTransform& target);

private:
    static float NormalizedPositionAt(const ScrollRect& scrollRect, Axis axis, const RectTransform& target);
};

}  // namespace GameSystem::Common::Utilities
