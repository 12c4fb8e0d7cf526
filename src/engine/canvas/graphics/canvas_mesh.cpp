/*
 * Collects triangles in one vertex list, divided into runs that share a paint. The Use methods
 * only set the paint for what follows; AddTriangle, which quads and rectangles also go through,
 * compares it with the last run's. It widens the bounds with each vertex as well.
 */
#include "engine/canvas/graphics/canvas_mesh.h"

void CanvasMesh::Clear() {
    paint = {};
    vertices.clear();
    runs.clear();
    boundsMin = boundsMax = Vector2(0.0f);
}

void CanvasMesh::UseSprite(Sprite sprite, float magnification) {
    paint = {.sprite = sprite, .magnification = magnification};
}

void CanvasMesh::UseTexture(const Texture* texture) {
    paint = {.texture = texture};
}

void CanvasMesh::AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c) {
    // Starts the bounds at the first vertex, as they would otherwise take in the origin.
    if (vertices.empty()) boundsMin = boundsMax = a.position;
    // After two triangles in one paint, a change of paint opens a run with firstVertex 6.
    if (runs.empty() || runs.back().paint != paint) runs.push_back({paint, vertices.size()});
    for (const CanvasVertex* vertex : {&a, &b, &c}) {
        vertices.push_back(*vertex);
        boundsMin = glm::min(boundsMin, vertex->position);
        boundsMax = glm::max(boundsMax, vertex->position);
    }
    runs.back().vertexCount += 3;
}

void CanvasMesh::AddQuad(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c, const CanvasVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

void CanvasMesh::AddRect(const Rect& area, const Rect& uv, Color color) {
    // Put as a negation so that a NaN size is rejected too.
    if (!(area.width > 0.0f && area.height > 0.0f)) return;
    const auto corner = [&](Vector2 at) {
        return CanvasVertex{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    AddQuad(corner({0.0f, 0.0f}), corner({0.0f, 1.0f}), corner({1.0f, 1.0f}), corner({1.0f, 0.0f}));
}

void CanvasMesh::Scale(float factor) {
    for (CanvasVertex& vertex : vertices) vertex.position *= factor;
    for (Run& run : runs) run.paint.magnification *= factor;
    boundsMin *= factor;
    boundsMax *= factor;
}
