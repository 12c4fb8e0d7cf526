#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "engine/scene/maths.h"

struct CanvasVertex {
    Vector2 position{0.0f};  // in the graphic's own space
    Vector2 uv{0.0f};        // on a sprite, (0, 0) is its bottom left and (1, 1) its top right corner
    Color color;             // multiplied by the graphic's colour when drawn, so white for most meshes
};

// The triangles of one graphic. They are plain colour until a sprite or a texture is chosen.
class CanvasMesh {
public:
    // What a run of triangles is painted with.
    struct Paint {
        enum class Kind { Picture, GlyphFace, GlyphOutline, GlyphOutlineWithLip };

        Kind kind = Kind::Picture;
        Sprite sprite;
        float magnification = 1.0f;
        const Texture* texture = nullptr;  // in place of the sprite
        float outlineWidth = 0.0f;         // ems
        bool keepsOwnColor = false;        // takes only the alpha of the graphic's colour

        bool operator==(const Paint&) const = default;
    };

    struct Run {
        Paint paint;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void Clear();

    // For the triangles that follow. `magnification` is how many times its own size the picture is drawn, which
    // decides how finely it is rasterised; stretching the middle of a nine-slice does not count.
    void UseSprite(Sprite sprite, float magnification = 1.0f);
    // The texture must live as long as the mesh shows it; uv (0, 0) is the top left corner of its bitmap.
    void UseTexture(const Texture* texture);
    void Use(const Paint& newPaint) { paint = newPaint; }

    void AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    // The corners go round the quad, either way.
    void AddQuad(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c, const CanvasVertex& d);
    // Adds nothing for an empty rectangle.
    void AddRect(const Rect& area, const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f}, Color color = kWhite);
    void Scale(float factor);

    bool IsEmpty() const { return vertices.empty(); }
    // Three for each triangle; a rectangle gives six.
    const std::vector<CanvasVertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }
    Rect Bounds() const { return Rect::FromCorners(boundsMin, boundsMax); }

private:
    Paint paint;
    std::vector<CanvasVertex> vertices;
    std::vector<Run> runs;
    Vector2 boundsMin{0.0f};
    Vector2 boundsMax{0.0f};
};
