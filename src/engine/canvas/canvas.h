#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

// Shows the graphics below its object, in hierarchy order. A canvas with no other above it is a root: it either covers
// the screen or stands in the world, where one unit of its rectangle is one world unit before scaling. A nested canvas
// is drawn in its place in its root unless it overrides the sorting, which also frees it from the masks above it.
//
// A disabled canvas hides everything below it and lets the pointer through, while the components there keep running.
class Canvas : public Component {
public:
    static constexpr int kCreationOrder = -1000;  // rectangles have their sizes before anyone reads them

    enum class RenderMode { Overlay, World };

    explicit Canvas(RenderMode mode = RenderMode::Overlay, int order = 0) : renderMode(mode), sortingOrder(order) {}

    // These three are those of the root.
    RenderMode GetRenderMode() const { return RootCanvas().renderMode; }
    // Screen pixels per canvas unit on an overlay, else 1.
    float ScaleFactor() const;
    // The main camera for a canvas in the world, else null: what RectTransform's screen conversions take.
    Camera* GetCamera() const;

    // Higher orders are drawn later and hit first. Every overlay is above every canvas in the world.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    bool IsRoot() const { return &RootCanvas() == this; }
    const Canvas& RootCanvas() const;
    RectTransform& GetRectTransform() const { return RectOf(*this); }
    Rect PixelRect() const;

    // Gives an overlay root the screen's size now. Every frame does so too.
    void FitScreen();

    // The nearest canvas on or above a transform, enabled or not; null without one.
    static Canvas* Of(const Transform& transform);
    // Every canvas that has been created, oldest first.
    static const std::vector<Canvas*>& All();
    // Brings every canvas and every layout up to date now, without waiting for the end of the frame.
    static void ForceUpdate();

    void OnCreate() override;
    void OnDestroy() override;

    // For a root in the world: whether walls and figures in front of it cover it. Otherwise it is always on top.
    bool isHiddenByScenery = false;

private:
    RenderMode renderMode;
    int sortingOrder;
    bool overrideSorting = false;
};

// Lets the pointer hit the graphics of the canvas on its object; a disabled one lets it through. A nested canvas
// without one follows the canvas above it.
class GraphicRaycaster : public Component {
public:
    void OnCreate() override { RectOf(*this).attached.raycaster = this; }
};
