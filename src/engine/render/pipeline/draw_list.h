#pragma once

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

    // Sorted so that neighbours can share a call.
    std::vector<MeshDraw> shadowCasters;
    std::vector<MeshDraw> opaqueMeshes;
    std::vector<MeshDraw> transparentMeshes;
    TransparentQueue transparent;

private:
    const View* camera = nullptr;
    const View* sun = nullptr;
    float floor = 0.0f;
};
