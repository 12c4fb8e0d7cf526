#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_hooks.h"
#include "engine/render/pipeline/mesh_buffers.h"

class MeshRenderer;

// One renderer's mesh, ready to be drawn.
struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    MeshInstance instance{};
    Bounds bounds;
    Vector3 center{0.0f, 0.0f, 0.0f};
    float depth = 0.0f;     // along the camera's view
    bool mirrored = false;  // its matrix turns the triangles inside out
    bool distant = false;   // small enough in the picture for the mesh's coarser form
};

// Everything that one frame draws of the world, after culling. The lists keep their memory between frames.
class DrawList {
public:
    // Asks every renderer. `sunView` is null when there are no shadows; they fall no lower than `shadowFloor`.
    void Collect(const View& cameraView, const View* sunView, float shadowFloor);

    void AddMesh(const MeshRenderer& renderer);
    void AddTransparent(TransparentDrawable& drawable, const Bounds& bounds, int sortingOrder);

    // The checkered ground of a room.
    static bool IsFloor(const MeshDraw& draw) { return draw.material->checkerSize > 0.0f; }
    // The box through which a box's shadow falls: from the box along the sunlight down to the lowest ground.
    static Bounds ShadowReach(const Bounds& bounds, Vector3 light, float floor);

    // What casts a shadow and has stood as it is for this many frames; the map of its shadows can be kept.
    static constexpr int kStillFrames = 30;

    // Sorted so that neighbours can share a call. The casters that have stood still are apart, wherever they are,
    // and the others only where their shadows can reach the picture.
    std::vector<MeshDraw> shadowCasters;
    std::vector<MeshDraw> stillCasters;
    std::vector<MeshDraw> opaqueMeshes;
    std::vector<MeshDraw> transparentMeshes;
    TransparentQueue transparent;

private:
    // What a caster's shadow depends on.
    struct Pose {
        const Mesh* mesh = nullptr;
        std::uint64_t revision = 0;
        std::array<Vector4, 3> rows{};
        bool twoSided = false;
        bool operator==(const Pose&) const = default;
    };
    struct Stillness {
        Pose pose;
        int frames = 0;  // that it has stood in this pose
        std::uint64_t seen = 0;
    };

    bool StandsStill(const MeshDraw& draw);

    const View* camera = nullptr;
    const View* sun = nullptr;
    float floor = 0.0f;
    std::uint64_t collected = 0;
    std::unordered_map<const MeshRenderer*, Stillness> stillness;
};
