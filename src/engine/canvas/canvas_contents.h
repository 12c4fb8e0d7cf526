#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/canvas.h"

// A graphic that is being shown, with all that it inherits from the objects above it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    const RectTransform* rect = nullptr;
    bool isInWorld = false;
    bool isHiddenByScenery = false;
    bool hasRaycaster = false;
    const RectTransform* control = nullptr;  // of the innermost button or slider that it is a part of
    float groupAlpha = 1.0f;
    int sortingOrder = 0;
    float depth = 0.0f;  // of its root canvas in front of the camera
    std::size_t sequence = 0;
    std::size_t firstPlane = 0;
    std::size_t planeCount = 0;

    // As far as its canvas goes.
    bool TakesPointer() const { return hasRaycaster; }
    // Whatever is drawn as part of a control, its caption or its badge too, is tapped as the control where it reaches
    // beyond the control's rectangle, so that a tap on it never reaches what lies behind. Within that rectangle the
    // control's own graphic and those of the controls in it take the pointer.
    bool CatchesPointer(Vector2 screenPoint) const;
    const Camera* GetCamera() const;
};

// What the canvases show at one moment, in drawing order. Drawing, the pointer and the queries all work from this, so
// they cannot disagree. Filling it again reuses its memory.
class CanvasContents {
public:
    // Both leave out what is inactive, disabled or scaled to nothing; for drawing also what is faded out.
    void CollectForDrawing(Canvas::RenderMode mode);
    void CollectAll();

    const std::vector<ShownGraphic>& Graphics() const { return graphics; }
    // The cuts of the masks above a graphic: a world point p is kept where dot(plane, (p, 1)) is not negative.
    std::span<const Vector4> MaskPlanes(const ShownGraphic& shown) const;

    // A screen point in the graphic's own space, unless a mask cuts it away there.
    std::optional<Vector2> UnmaskedPoint(const ShownGraphic& shown, Vector2 screenPoint) const;
    // The topmost graphic that the pointer hits, or null.
    const ShownGraphic* Raycast(Vector2 screenPoint) const;

private:
    void Collect(std::optional<Canvas::RenderMode> onlyMode);
    void Visit(const Transform& transform, ShownGraphic state);
    bool Enter(const RectTransform& rect, ShownGraphic& state) const;
    void AddMask(const RectTransform& rect, const RectMask& mask, ShownGraphic& state);

    std::vector<ShownGraphic> graphics;
    std::vector<Vector4> planes;
    bool skipsFaded = false;
};
