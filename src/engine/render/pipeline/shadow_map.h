#pragma once

#include <optional>

#include "engine/render/gpu.h"
#include "engine/render/view.h"

class Camera;
class Sun;

// The scene's depth as the sun sees it, over just the stretch of ground that the camera shows.
class ShadowMap {
public:
    // Aims the map, which gets `newSize` texels a side.
    const View& Fit(const Camera& camera, const Sun& sun, int newSize);
    const View& Aim(const View& view, int newSize);
    // Makes the emptied map the target of drawing.
    void BeginDrawing();
    void BindTexture(int unit);

    // World space to the map's texture coordinates and depth.
    Matrix4 LookupMatrix() const;
    // In world units.
    float TexelSize() const { return texelSize; }

private:
    std::optional<View> sunView;
    int size = 0;
    float texelSize = 0.0f;
    GpuObject texture{GpuObject::Kind::Texture};
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
};
