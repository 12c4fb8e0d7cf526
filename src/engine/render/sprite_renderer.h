#pragma once

#include "engine/render/draw_hooks.h"
#include "engine/render/renderer.h"

// Shows a picture in the world, unlit and two-sided, centred in its object's x-y plane.
class SpriteRenderer : public Renderer, private TransparentDrawable {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

    Sprite sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float pixelsPerUnit = 100.0f;  // picture units to a world unit
    bool facesCamera = false;

private:
    void DrawTransparent(const View& view, WorldBatch& batch) override;
    Vector2 HalfSize() const;
};
