#pragma once

#include <cstdint>

#include "engine/canvas/rect_transform.h"

// What a rectangle asks for along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;  // its weight when spare room is shared out
};

// Runs the layout groups and size fitters whose content has changed, once a frame before drawing: first all widths,
// then all heights, since a text's height depends on its width.
class Layout {
public:
    // Has the layout that this rectangle takes part in done again. Changes of size, text and children do so themselves.
    static void MarkDirty(RectTransform& rect);
    // Does all that is waiting now.
    static void Update();

    // From its layout element where that says something, else from its layout group, else from its graphic.
    static LayoutSizes Measure(const RectTransform& rect, Axis axis);
    static float PreferredHeight(const RectTransform& rect) { return Measure(rect, kVertical).preferred; }

    // How many layouts have been done since the start.
    static std::uint64_t RebuildCount();
    // Hooks the canvases and the layouts into the frame; for the canvas components.
    static void Install();
};
