#pragma once

#include <optional>

#include "engine/render/gpu.h"
#include "engine/render/view.h"

class Camera;
class Sun;

// Where a map lies on the sun's grid of texels, which is fixed in the world while the sun and the camera's heading are.
// Two maps of one grid hold the same depth for the same texel.
struct ShadowPlacement {
    Matrix4 axes{1.0f};       // the sun's
    Vector2 texel{0.0f};      // world units a side
    Vector2Int corner{0, 0};  // the first texel, counted on the grid
    int size = 0;             // texels a side
    float nearest = 0.0f;     // along the sun's light, in world units
    float farthest = 0.0f;

    // On the same grid with the same range of depth.
    bool SharesGridWith(const ShadowPlacement& other) const;
    // The same grid, grown by `texels` on every side.
    ShadowPlacement Grown(int texels) const;
    View MakeView() const;
};

// The scene's depth as the sun sees it, over just the stretch of ground that the camera shows.
class ShadowMap {
public:
    // Aims the map, which gets `newSize` texels a side.
    const View& Fit(const Camera& camera, const Sun& sun, int newSize);
    const View& Aim(const View& view, int newSize);
    const View& Aim(const ShadowPlacement& newPlacement);
    // Makes the emptied map the target of drawing.
    void BeginDrawing();
    // Copies the depth of the same texels from a larger map of the same grid into the map being drawn, leaving its
    // outermost texels empty.
    void CopyFrom(ShadowMap& larger);
    void BindTexture(int unit);
    const View& GetView() const { return *sunView; }
    // Where `Fit` or the last `Aim` put the map.
    const ShadowPlacement& Placement() const { return placement; }

    // World space to the map's texture coordinates and depth.
    Matrix4 LookupMatrix() const;
    // In world units.
    float TexelSize() const { return texelSize; }

private:
    std::optional<View> sunView;
    ShadowPlacement placement;
    int size = 0;
    float texelSize = 0.0f;
    GpuObject texture{GpuObject::Kind::Texture};
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
};
