/*
 * Turns solid shapes into the bytes of a one-tile Detour mesh. The widest shape sets the floor's
 * height, which sorts the rest into floors and blockers. Floors are drawn into a voxel grid,
 * blockers are cut out of it, its edges are worn back by the walker's radius, and what remains is
 * traced into polygons and packed. Each stage reads what the one before left in the builder, so
 * their order is fixed, and one that fails ends the build with an empty result.
 */
#include "engine/navigation/mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>

#include "engine/scene/log.h"

namespace {

constexpr float kCellHeight = 0.125f;
constexpr float kSmallestVoxel = 0.01f;
constexpr float kMostCells = 4e6f;
constexpr float kWallError = 1.1f;  // voxels that a simplified wall may stray
constexpr int kLongestEdge = 60;    // voxels
constexpr int kMergedRegionArea = 400;
constexpr int kOutlineCorners = 16;
// Lifts the grid a hair, so that a floor exactly on a cell's boundary is not rounded up by a whole cell.
constexpr float kGridLift = 0.002f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A shape seen from above, as a convex polygon at the height of its top.
std::vector<Vector3> Outline(const WorldShape& shape, float padding) {
    // Counted from the shape's own heading and off its axes, the directions find a box's corners exactly.
    const Vector3 right = shape.rotation * kRight;
    const float heading = std::atan2(right.z, right.x);
    const float top = shape.GetBounds().max.y;
    std::vector<Vector3> corners;
    for (int i = 0; i < kOutlineCorners; ++i) {
        const float angle = heading + (static_cast<float>(i) + 0.5f) * 2.0f * kPi / kOutlineCorners;
        const Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        Vector3 corner = shape.FarthestPoint(direction) + direction * padding;
        corner.y = top;
        // The directions lie 11.25, 33.75, 56.25 degrees and so on from the heading, so without
        // padding a level box gives each corner four times running, and dropping the repeats
        // leaves four.
        if (corners.empty() || corner != corners.back()) corners.push_back(corner);
    }
    return corners;
}

// Measured on the axis-aligned bounds, so a turned shape counts for more than it covers.
float FootprintArea(const WorldShape& shape) {
    const Vector3 size = shape.GetBounds().Size();
    return size.x * size.z;
}

// Takes the shapes through the library's stages, which are its methods in order.
class TileBuilder {
public:
    // Headroom is rounded up and the step down, so that the grid is not more lenient than the
    // walker: a height of 2.0 makes 16 cells, and a step of 0.4, which is 3.2 cells, makes 3.
    explicit TileBuilder(const NavMeshSource& input)
        : source(input),
          voxel(std::max(kSmallestVoxel, input.voxelSize)),
          headroomCells(std::max(3, CeilToInt(input.walker.agentHeight / kCellHeight))),
          stepCells(std::max(0, FloorToInt(input.walker.stepHeight / kCellHeight))) {}

    std::vector<unsigned char> Build() {
        SortShapes();
        if (!RasteriseFloors() || !CutOutBlockers() || !TracePolygons()) return {};
        return PackTile();
    }

private:
    // Needs at least one shape, as the maximum of none is undefined. With the floor at 0 and a
    // step of 0.4, a slab with its top at 0.3 joins the floors and a crate with its top at 0.5 is
    // a blocker.
    void SortShapes() {
        floorHeight = std::ranges::max(source.shapes, {}, FootprintArea).GetBounds().max.y;
        for (const WorldShape& shape : source.shapes) {
            const bool blocks = shape.GetBounds().max.y > floorHeight + source.walker.stepHeight;
            (blocks ? blockers : floors).push_back(shape);
        }
    }

    bool RasteriseFloors() {
        if (floors.empty()) return false;
        Bounds grid = floors.front().GetBounds();
        for (const WorldShape& floor : floors) grid = grid.Joined(floor.GetBounds());
        // Checked in floats before the grid is sized, so that a huge floor neither overflows the
        // cell counts nor claims the memory.
        if (grid.Size().x * grid.Size().z > kMostCells * voxel * voxel) {
            Log::Error("[Navigation]: The floor of {0} by {1} units is too large.", grid.Size().x, grid.Size().z);
            return false;
        }
        // A whole number of units is also a whole number of cells, so the main floor's top misses
        // a boundary only by the lift. With that floor at 0 and the lowest point at -0.5, the
        // depth is 2 and the top lies 15.98 cells up, which rounds to 16.
        const float depth = std::ceil(floorHeight - grid.min.y) + 1.0f;
        grid.min.y = floorHeight - depth + kGridLift;
        grid.max.y += 1.0f;

        int width = 0;
        int length = 0;
        rcCalcGridSize(&grid.min.x, &grid.max.x, voxel, &width, &length);
        if (width < 1 || length < 1) return false;
        if (!rcCreateHeightfield(&context, *solid, width, length, &grid.min.x, &grid.max.x, voxel, kCellHeight)) {
            return false;
        }
        for (const WorldShape& floor : floors) {
            const std::vector<Vector3> outline = Outline(floor, 0.0f);
            for (std::size_t i = 2; i < outline.size(); ++i) {
                rcRasterizeTriangle(&context, &outline[0].x, &outline[i - 1].x, &outline[i].x, RC_WALKABLE_AREA,
                                    *solid);
            }
        }
        // Only tops are drawn, so a low slab leaves the floor beneath it in the grid; this drops
        // that floor for want of headroom.
        rcFilterWalkableLowHeightSpans(&context, headroomCells, *solid);
        return rcBuildCompactHeightfield(&context, headroomCells, stepCells, *solid, *open);
    }

    // Blockers are cut out and not rasterised, so that neither their tops nor their insides become walkable.
    bool CutOutBlockers() {
        for (const WorldShape& blocker : blockers) {
            // A cell is cut when its centre is covered. The padding makes even the thinnest wall cover some.
            const std::vector<Vector3> outline = Outline(blocker, voxel * 0.55f);
            const Bounds bounds = blocker.GetBounds();
            // Reaching down by the agent's height also cuts the floor under what hangs too low.
            // With a height of 2.0, a beam with its underside at 1.5 cuts a floor at 0, and one at
            // 2.5 does not.
            rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()),
                                 bounds.min.y - source.walker.agentHeight, bounds.max.y, RC_NULL_AREA, *open);
        }
        return rcErodeWalkableArea(&context, CeilToInt(source.walker.agentRadius / voxel), *open);
    }

    bool TracePolygons() {
        const int smallestRegion = RoundToInt(source.minRegionArea / (voxel * voxel));
        return rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, 0, smallestRegion, kMergedRegionArea) &&
               rcBuildContours(&context, *open, kWallError, kLongestEdge, *contours) && contours->nconts > 0 &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0;
    }

    std::vector<unsigned char> PackTile() {
        // The path finder passes over polygons that have no flag.
        std::fill_n(polygons->flags, polygons->npolys, 1);

        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.walkableHeight = source.walker.agentHeight;
        tile.walkableRadius = source.walker.agentRadius;
        tile.walkableClimb = source.walker.stepHeight;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        // Takes back the lift, so that the main floor's polygons lie at its true height.
        tile.bmin[1] -= kGridLift;
        tile.cs = voxel;
        tile.ch = kCellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
        // The library's buffer has to go back through its own free function, so the caller gets a
        // copy.
        std::vector<unsigned char> bytes(data, data + size);
        dtFree(data);
        return bytes;
    }

    const NavMeshSource& source;
    float voxel;
    int headroomCells;
    int stepCells;

    float floorHeight = 0.0f;
    std::vector<WorldShape> floors;
    std::vector<WorldShape> blockers;

    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

}  // namespace

std::vector<unsigned char> BuildNavMeshTile(const NavMeshSource& source) {
    if (source.shapes.empty()) return {};
    return TileBuilder(source).Build();
}
