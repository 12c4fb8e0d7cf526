#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/scene/color.h"

struct BatchVertex {
    Vector3 position;  // world space
    Vector2 uv;
    Rgba8 color;  // from `WorldBatch::Pack`
};

// Collects unlit, transparent, two-sided triangles in world space and draws neighbours that share a texture in one
// call. Colours are premultiplied, so blended and additive triangles mix freely.
class WorldBatch {
public:
    static Rgba8 Pack(Color color, bool additive = false);

    // The texture of what is added next. Null means untextured (give `Atlas::WhiteUv`), which joins any atlas page.
    void SetTexture(const Texture* texture, bool isAtlasPage = true);
    // Corners in order around the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    // A whole region, from `center - halfRight - halfUp` to `center + halfRight + halfUp`. Sets the texture.
    void AddQuad(const AtlasRegion& region, Vector3 center, Vector3 halfRight, Vector3 halfUp, Rgba8 color);

    // Draws what has been collected. Call it before drawing with a program of your own.
    void Flush();

    // For the scene's drawing.
    void Begin(const Matrix4& viewProjection);

private:
    Matrix4 viewProjection{1.0f};
    const Texture* texture = nullptr;
    bool textureIsAtlasPage = true;
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    GpuObject vertexArray{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
};
