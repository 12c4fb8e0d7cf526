/*
 * Gathers world-space quads in two vectors and sends them to the GPU as one indexed draw when the
 * texture has to change or a caller flushes. Begin sets the matrix and forgets the texture,
 * SetTexture decides whether waiting quads must go out first, and Flush uploads, draws and empties
 * the vectors. Waiting quads are drawn with the matrix and texture held at the flush, so flush
 * before changing either.
 */
#include "engine/render/world_batch.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/pipeline/vertex_layout.h"
#include "engine/render/shader_program.h"

namespace {

ShaderProgram program("world_batch");

}  // namespace

// Additive colours get alpha 0, which under premultiplied blending leaves the background whole.
// Red at alpha 0.5 packs as (0.5, 0, 0, 0.5) blended and (0.5, 0, 0, 0) additive.
Rgba8 WorldBatch::Pack(Color color, bool additive) {
    const float alpha = glm::clamp(color.a, 0.0f, 1.0f);
    return Rgba8::FromFloats(color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0.0f : alpha);
}

void WorldBatch::Begin(const Matrix4& newViewProjection) {
    viewProjection = newViewProjection;
    texture = nullptr;
    textureIsAtlasPage = true;
}

void WorldBatch::SetTexture(const Texture* newTexture, bool isAtlasPage) {
    // Untextured quads can join the current atlas page, so a null texture keeps that page bound.
    if (newTexture == texture || (newTexture == nullptr && textureIsAtlasPage)) {
        return;
    }
    const bool holdsOnlyUntextured = texture == nullptr;
    // Untextured quads collected so far can still adopt an atlas page, but not a texture of its
    // own.
    if (!holdsOnlyUntextured || !isAtlasPage) {
        Flush();
    }
    texture = newTexture;
    textureIsAtlasPage = isAtlasPage || newTexture == nullptr;
}

void WorldBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    // Indices count from the vertices already held: after one quad, the next uses 4, 5, 6 and 4,
    // 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void WorldBatch::AddQuad(const AtlasRegion& region, Vector3 center, Vector3 halfRight, Vector3 halfUp, Rgba8 color) {
    SetTexture(region.texture);
    AddQuad({center - halfRight - halfUp, region.uvMin, color},
            {center - halfRight + halfUp, {region.uvMin.x, region.uvMax.y}, color},
            {center + halfRight + halfUp, region.uvMax, color},
            {center + halfRight - halfUp, {region.uvMax.x, region.uvMin.y}, color});
}

void WorldBatch::Flush() {
    if (indices.empty()) {
        return;
    }
    program.Use();
    program.Set("uViewProjection", viewProjection);
    (texture != nullptr ? texture : Atlas::White().texture)->Bind();

    const bool hasLayout = vertexArray.Exists();
    glBindVertexArray(vertexArray.Name());
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STREAM_DRAW);
    // A vertex array remembers its attribute layout, so this is needed just once.
    if (!hasLayout) {
        SetAttribute<BatchVertex>(0, 3, AttributeType::Float, offsetof(BatchVertex, position));
        SetAttribute<BatchVertex>(1, 2, AttributeType::Float, offsetof(BatchVertex, uv));
        SetAttribute<BatchVertex>(2, 4, AttributeType::Fraction, offsetof(BatchVertex, color));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    Gpu::CountDraw(static_cast<int>(indices.size() / 3));

    vertices.clear();
    indices.clear();
}
