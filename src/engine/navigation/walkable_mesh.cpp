/*
 * Owns the single present mesh and runs the Detour queries on it. Replacing it drops the old mesh
 * before trying the new tile, so a tile that fails to load leaves none. Paths are found as a chain
 * of polygons, which can then be pulled tight into corners.
 */
#include "engine/navigation/walkable_mesh.h"

#include <array>

namespace {

// A search that uses up its nodes ends with a path to the nearest polygon it reached.
constexpr int kSearchNodes = 2048;

std::unique_ptr<WalkableMesh>& PresentMesh() {
    static auto* mesh = new std::unique_ptr<WalkableMesh>;
    return *mesh;
}

}  // namespace

WalkableMesh* WalkableMesh::Present() {
    return PresentMesh().get();
}

void WalkableMesh::Replace(std::vector<unsigned char> tile) {
    PresentMesh().reset();
    if (tile.empty()) return;

    auto made = std::make_unique<WalkableMesh>();
    made->bytes = std::move(tile);
    // With no flags the mesh does not take over the data but points into it, so the bytes are kept
    // beside it.
    if (dtStatusFailed(made->mesh.init(made->bytes.data(), static_cast<int>(made->bytes.size()), 0))) return;
    if (dtStatusFailed(made->query.init(&made->mesh, kSearchNodes))) return;
    PresentMesh() = std::move(made);
}

std::optional<MeshPoint> WalkableMesh::Nearest(Vector3 point, float maxDistance) const {
    // Written as a negation so that a NaN distance is refused too.
    if (!IsFinite(point) || !(maxDistance >= 0.0f)) return std::nullopt;
    const Vector3 reach(std::min(maxDistance, kAnywhere));
    MeshPoint nearest;
    query.findNearestPoly(&point.x, &reach.x, &filter, &nearest.polygon, &nearest.position.x);
    // The search covers a box, whose corners lie beyond the distance: with 1.0, a point 0.9 away
    // along two axes is in the box but 1.27 away.
    if (nearest.polygon == 0 || Distance(point, nearest.position) > maxDistance) return std::nullopt;
    return nearest;
}

std::optional<MeshPath> WalkableMesh::FindPath(const MeshPoint& from, Vector3 to) const {
    // Most goals are on the mesh or beside it, where the search has few polygons to look at.
    std::optional<MeshPoint> goal = Nearest(to, 1.0f);
    if (!goal) goal = Nearest(to, kAnywhere);
    if (!goal) return std::nullopt;

    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    query.findPath(from.polygon, goal->polygon, &from.position.x, &goal->position.x, &filter, polygons.data(), &count,
                   kLongestPath);
    if (count == 0) return std::nullopt;

    MeshPath path{{polygons.begin(), polygons.begin() + count}, goal->position};
    // The path stopped short of the goal, so its end moves to the point of the last polygon
    // nearest to it.
    if (path.polygons.back() != goal->polygon) {
        query.closestPointOnPoly(path.polygons.back(), &goal->position.x, &path.end.x, nullptr);
    }
    return path;
}

std::vector<Vector3> WalkableMesh::Corners(Vector3 from, const MeshPath& path) const {
    const int polygonCount = static_cast<int>(path.polygons.size());
    // The way turns at most once at each border between polygons, which leaves room for both ends.
    std::vector<Vector3> corners(polygonCount + 2);
    int count = 0;
    query.findStraightPath(&from.x, &path.end.x, path.polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                           &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}
