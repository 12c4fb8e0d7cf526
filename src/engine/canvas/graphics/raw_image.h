#pragma once

#include <memory>

#include "engine/canvas/graphics/graphic.h"

// Shows a texture of its own, upright: one made at run time, such as a baked gradient. Each one costs a draw call.
class RawImage : public Graphic {
public:
    void SetTexture(std::shared_ptr<const Texture> value) { Change(texture, value); }

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    std::shared_ptr<const Texture> texture;
};
