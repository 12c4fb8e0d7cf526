/*
 * Draws a sprite as one quad: Submit queues it with its bounds unless nothing would show, and
 * DrawTransparent later adds it to the batch.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/scene/object.h"

Vector2 SpriteRenderer::HalfSize() const {
    return sprite.Size() / (2.0f * pixelsPerUnit);
}

Bounds SpriteRenderer::GetBounds() const {
    // A quad that faces the camera may turn any way, so its box reaches half the diagonal on each
    // axis: 5 for half sizes 3 and 4.
    const Vector3 extents = facesCamera ? Vector3(Length(HalfSize())) : Vector3(HalfSize(), 0.0f);
    return Bounds{-extents, extents}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (sprite && color.a > 0.0f) list.AddTransparent(*this, GetBounds(), sortingOrder);
}

void SpriteRenderer::DrawTransparent(const View& view, WorldBatch& batch) {
    const Matrix4& matrix = GetTransform().LocalToWorld();
    Vector3 halfRight = Vector3(matrix[0]) * HalfSize().x;
    Vector3 halfUp = Vector3(matrix[1]) * HalfSize().y;
    if (facesCamera) {
        // Only the lengths, and with them the object's scale, survive; its rotation is dropped.
        halfRight = view.right * Length(halfRight);
        halfUp = view.up * Length(halfUp);
    }
    const bool additive = SharedMaterial()->blend == BlendMode::Additive;
    batch.AddQuad(sprite.Region(), Vector3(matrix[3]), halfRight, halfUp, WorldBatch::Pack(color * Tint(), additive));
}
