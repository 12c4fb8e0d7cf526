#pragma once

// Private to the navigation sources: it includes the library.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/maths.h"

inline Vector3 FromDetour(const float* vector) {
    return {vector[0], vector[1], vector[2]};
}

// A point of the mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vector3 position = kZero;
};

// A way over the mesh, which ends as near to its goal as it can.
struct MeshPath {
    std::vector<dtPolyRef> polygons;
    Vector3 end = kZero;
};

// A built navigation mesh, and the searches on it.
class WalkableMesh {
public:
    static constexpr float kNear = 4.0f;  // how far from the mesh something may stand and still be put on it
    static constexpr float kAnywhere = 10000.0f;
    static constexpr int kLongestPath = 255;  // polygons

    // Null while there is nowhere to walk.
    static WalkableMesh* Present();
    // Makes a built tile the present mesh; an empty one leaves none. Nothing may be using the old mesh.
    static void Replace(std::vector<unsigned char> tile);

    std::optional<MeshPoint> Nearest(Vector3 point, float maxDistance) const;
    std::optional<MeshPath> FindPath(const MeshPoint& from, Vector3 to) const;
    std::vector<Vector3> Corners(Vector3 from, const MeshPath& path) const;

    dtNavMesh& Detour() { return mesh; }
    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter() const { return filter; }

private:
    std::vector<unsigned char> bytes;  // the mesh works in these
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};
