#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"

// The plain pieces that the debugging overlays are made of. Each piece starts out covering its parent.
class DebugCanvas {
public:
    // A canvas above the whole game, on which a unit is a pixel.
    static RectTransform& Create(Transform& parent);
    static RectTransform& AddBox(Transform& parent, std::string name);
    // A dark, translucent rectangle.
    static Image& AddPlate(Transform& parent, std::string name);
    static Text& AddLabel(Transform& parent, std::string_view text);
};
