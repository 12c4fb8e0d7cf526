/*
 * Drawing goes into renderbuffers that Bind allocates on first use and again when the size or the
 * sample count changes; CopyTo and Read work with the size that Bind stored last.
 */
#include "engine/render/pipeline/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

void RenderTarget::Bind(int newWidth, int newHeight, int newSamples) {
    // Compared before the members are overwritten below. A missing framebuffer also counts as a
    // misfit, since a new one has nothing attached.
    const bool fits = framebuffer.Exists() && newWidth == width && newHeight == height && newSamples == samples;
    width = newWidth;
    height = newHeight;
    samples = newSamples;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
    if (fits) {
        return;
    }

    const auto attach = [this](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::CopyTo(RenderTarget* destination) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination != nullptr ? destination->framebuffer.Name() : 0);
    // Equal rectangles and the nearest filter are what resolving a multisampled source requires.
    // Depth and stencil are not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() {
    Bitmap bitmap(width, height);
    if (bitmap.pixels.empty()) {
        return bitmap;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    // The driver gives the bottom row first.
    for (int row = 0; row < height / 2; ++row) {
        // Each swap settles two rows: of 5, row 0 trades with 4 and 1 with 3, while 2 stays.
        std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row) + width, &bitmap.At(0, height - 1 - row));
    }
    for (Rgba8& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}
