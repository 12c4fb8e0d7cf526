#pragma once

#include "engine/render/models/model_description.h"
#include "engine/render/models/shapes.h"

struct PartStyle {
    bool flat = false;         // every triangle lit as it faces
    bool outlineOnly = false;  // as for a shadow: boxes lose their rounding
};

// The surface of a part that is a shape, before the part is scaled, turned and placed. A form cut coarser than the
// model's own, by `coarsening`, also takes fewer of the sides that a part fixes.
Shape MakePartShape(const ModelPart& part, float detail, float coarsening, PartStyle style);
