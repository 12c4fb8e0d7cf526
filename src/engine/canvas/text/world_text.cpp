/*
 * Lays the text out in points as its base class does, then scales the finished bounds and mesh, so
 * that 100 points make one world unit.
 */
#include "engine/canvas/text/world_text.h"

#include "engine/canvas/canvas.h"

Rect WorldText::TextBounds() const {
    const Rect bounds = Text::TextBounds();
    return Rect::FromCorners(bounds.Min() * kUnitsPerPoint, bounds.Max() * kUnitsPerPoint);
}

void WorldText::OnCreate() {
    Text::OnCreate();
    if (!GetComponent<Canvas>()) GetObject().AddComponent<Canvas>(Canvas::RenderMode::World, kSortingOrder);
}

void WorldText::PopulateMesh(CanvasMesh& mesh) {
    Text::PopulateMesh(mesh);
    mesh.Scale(kUnitsPerPoint);
}
