#pragma once

#include <array>
#include <vector>

#include "engine/render/pipeline/mesh_batcher.h"
#include "engine/render/pipeline/render_target.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/pipeline/still_shadows.h"
#include "engine/scene/ref.h"

class Camera;

// Draws a frame: shadow map, opaque meshes, backdrop, transparent things, and then the overlays, which need no
// multisampling.
class FramePainter {
public:
    // Returns the target that holds the finished frame.
    RenderTarget& Paint(int width, int height);
    RenderTarget& Finished() { return finished; }
    // Draws each kind of surface once, unseen: drivers finish compiling a shader only when it is first drawn with.
    void WarmUp(int width, int height);

private:
    // A transparent mesh's place in the queue.
    struct QueuedMesh final : TransparentDrawable {
        QueuedMesh(MeshBatcher& batcher, const MeshDraw& draw) : batcher(&batcher), draw(&draw) {}
        void DrawTransparent(const View& view, WorldBatch& batch) override;

        MeshBatcher* batcher;
        const MeshDraw* draw;
    };

    void PaintWorld(const Camera& camera, int width, int height);
    void PaintShadows(ShadowMap& shadowMap, const View& picture, float shadowFloor);
    void PaintMeshes(const MeshPass& pass, const std::vector<MeshDraw>& draws);
    void PaintBackdrop(const Lighting& lighting);
    void PaintTransparent(const View& view);

    DrawList list;
    MeshBatcher batcher;
    WorldBatch batch;
    std::vector<QueuedMesh> queuedMeshes;
    // Drawn into by turns, so that the one of the frame before is whole while this frame's is drawn.
    std::array<ShadowMap, 2> shadowMaps;
    int drawnMap = 0;
    StillShadows stillShadows;
    std::vector<MeshDraw> stillInView;
    Handle earlierMapCamera;  // for whose picture the other map was drawn, if any
    RenderTarget multisampled;
    RenderTarget finished;
    ShaderProgram backdropProgram{"backdrop"};
    GpuObject noVertices{GpuObject::Kind::VertexArray};
};
