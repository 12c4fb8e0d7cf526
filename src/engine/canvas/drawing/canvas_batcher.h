#pragma once

#include <span>
#include <vector>

#include "engine/canvas/canvas_contents.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/render/gpu.h"

// Gathers graphics into as few draw calls as give the same picture. A graphic joins an earlier call with its shader
// and texture unless something in between overlaps it, so a screen of labelled buttons is one call for the pictures
// and one for the letters. Masks are cut here, which keeps the shaders as small as they can be.
class CanvasBatcher {
public:
    enum class Shader { Picture, GreyPicture, Plain, Glyph };

    struct Vertex {
        Vector3 position;  // in the world
        Vector2 uv;
        Rgba8 color;    // premultiplied
        Vector2 glyph;  // the level of the edge, and 1 to include the lip
    };

    void Begin(const Matrix4& worldToClip);
    // In drawing order. What cannot be seen is dropped.
    void Add(const ShownGraphic& shown, std::span<const Vector4> maskPlanes);
    // Needs a context, with premultiplied blending.
    void Draw();
    // Draws nothing with every shader, so that the driver has them ready.
    void WarmUp();

private:
    struct Batch {
        Shader shader = Shader::Picture;
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<Rect> areas;  // on the screen, of the graphics in it
    };

    // How the graphic that is being added appears.
    struct Footprint {
        Rect area;  // on the screen
        float pixelsPerUnit = 0.0f;
        bool needsCutting = false;
    };

    std::optional<Footprint> Locate(const Rect& bounds, const Matrix4& toWorld, std::span<const Vector4> planes) const;
    void AddRun(const ShownGraphic& shown, const CanvasMesh::Run& run, const Footprint& footprint);
    Batch& BatchFor(Shader shader, const Texture* texture, const Rect& area);

    Matrix4 viewProjection{1.0f};
    std::vector<Batch> batches;  // those beyond the count are kept for their memory
    std::size_t batchCount = 0;
    std::span<const Vector4> cuts;
    std::vector<Vertex> upload;
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
};
