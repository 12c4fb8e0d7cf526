#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace widgets {

// Shades the whole screen in its colour, but for a soft, round-cornered hole a little larger than its own rectangle.
class Spotlight : public Graphic {
public:
    Spotlight() { raycastTarget = false; }

protected:
    void PopulateMesh(CanvasMesh& mesh) override;
};

}  // namespace widgets
