#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/world_shape.h"

// All that a build needs, copied out of the scene so that another thread can work on it.
struct NavMeshSource {
    std::vector<WorldShape> shapes;
    NavMeshData walker;
    float voxelSize = 0.2f;
    float minRegionArea = 2.0f;
};

// The mesh in the path finder's own form; empty when there is nowhere to walk. Any thread may call it.
std::vector<unsigned char> BuildNavMeshTile(const NavMeshSource& source);
