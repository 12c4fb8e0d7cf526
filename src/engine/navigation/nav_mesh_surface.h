#pragma once

#include <memory>

#include "engine/physics/layers.h"
#include "engine/scene/object.h"
#include "engine/storage/record.h"

// The walker that a navigation mesh is made for.
struct NavMeshData {
    float agentRadius = 0.5f;  // the mesh ends this far from every wall
    float agentHeight = 2.0f;  // what hangs higher above the floor is walked under
    float stepHeight = 0.4f;   // what is lower is walked over

    FIELDS(agentRadius, agentHeight, stepHeight)
};

// Tells when a mesh that was asked for has arrived.
class NavMeshBuild {
public:
    // Also true for a build that a later one replaced, or whose surface is gone.
    bool IsDone() const;

private:
    friend class NavMeshSurface;

    std::uint64_t ticket = 0;
};

// Builds the navigation mesh from the enabled solid colliders on its object and below it. The widest of them sets the
// height of the floor; those that rise more than a step above it block the way.
//
// There is one mesh at a time. It stays until the next one arrives, or until its surface is disabled or destroyed.
class NavMeshSurface : public Component {
public:
    // A mesh always arrives this many frames after it was asked for, so that a seed replays.
    static constexpr int kBuildFrames = 3;

    LayerMask layerMask = LayerMask::All();
    float voxelSize = 0.2f;
    float minRegionArea = 2.0f;  // square units; smaller islands are left out
    NavMeshData data;

    // Takes the colliders as they stand now and builds on another thread. It goes on at time scale 0.
    NavMeshBuild BuildAsync();

    void OnDisable() final;
};
