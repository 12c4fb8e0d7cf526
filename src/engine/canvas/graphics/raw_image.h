#pragma once

#include <memory>

#include "engine/canvas/graphics/graphic.h"

// Shows a texture of its own, upright: one made at run time, such as a baked gradient, or a sprite repeated as a
// pattern. Each one costs a draw call.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<const Texture> value) { Change(texture, value); }
    // Used while there is no texture.
    void SetPattern(Sprite sprite) { Change(pattern, sprite); }

    // The part that is shown, with (0, 0) at the bottom left. A pattern repeats beyond 0 to 1.
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { Change(uvRect, value); }

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    std::shared_ptr<const Texture> texture;
    Sprite pattern;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};
