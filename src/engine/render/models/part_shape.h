#pragma once

#include "engine/render/models/model_description.h"
#include "engine/render/models/shapes.h"

// The surface of a part that is a shape, before the part is scaled, turned and placed.
Shape MakePartShape(const ModelPart& part, float detail, bool flat);
