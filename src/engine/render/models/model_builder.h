#pragma once

#include "engine/render/mesh.h"

// Merges the parts of assets/models/NAME.json into one mesh, and into a coarser one for its shadow.
MeshPtr BuildModel(const std::string& name);
