#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace Corvane {

// Catches the pointer over its rectangle and draws nothing.
class RaycastGraphics : public Graphic {
protected:
    void PopulateMesh(CanvasMesh& /*mesh*/) override {}
};

}  // namespace Corvane
