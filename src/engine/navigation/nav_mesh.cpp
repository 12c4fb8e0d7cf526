/*
 * Answers questions about the present mesh by first snapping the given points onto it, and returns
 * an empty result when there is no mesh or no point in reach.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/walkable_mesh.h"

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) {
    const WalkableMesh* mesh = WalkableMesh::Present();
    if (!mesh) return std::nullopt;
    const std::optional<MeshPoint> nearest = mesh->Nearest(point, maxDistance);
    if (!nearest) return std::nullopt;
    return nearest->position;
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    const WalkableMesh* mesh = WalkableMesh::Present();
    if (!mesh) return {};
    const std::optional<MeshPoint> start = mesh->Nearest(from, WalkableMesh::kNear);
    if (!start) return {};
    const std::optional<MeshPath> path = mesh->FindPath(*start, to);
    if (!path) return {};
    // Starts from the snapped point, since the first polygon of the path was found for that one.
    return mesh->Corners(start->position, *path);
}
