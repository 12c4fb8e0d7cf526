#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

// A picture to draw into, with depth and stencil.
class RenderTarget {
public:
    // Makes it the target of drawing; the contents are lost when the size or the samples change.
    void Bind(int newWidth, int newHeight, int newSamples);
    // Copies the colours into another target of the same size, or into the window for null.
    void CopyTo(RenderTarget* destination);
    // Not for a multisampled target.
    Bitmap Read();

private:
    int width = 0;
    int height = 0;
    int samples = 0;
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject color{GpuObject::Kind::Renderbuffer};
    GpuObject depthAndStencil{GpuObject::Kind::Renderbuffer};
};
