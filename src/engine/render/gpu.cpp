/*
 * Numbers the contexts, gathers draw statistics and makes driver objects on demand. Each object
 * remembers the number of the context its name was made under; once another is open, or none, it
 * counts as missing, so nobody has to tell it that a context has closed.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/render/window.h"

namespace {

int openContext = 0;
int contextsOpened = 0;
bool drawsInSoftware = false;
FrameStatistics statistics;

}  // namespace

int Gpu::Context() {
    return openContext;
}

void Gpu::CountDraw(int triangles) {
    ++statistics.drawCalls;
    statistics.triangles += triangles;
}

bool Gpu::DrawsInSoftware() {
    return drawsInSoftware;
}

void Gpu::ContextOpened() {
    // Numbers are not used twice: after a second window opens as 2, objects made under 1 cannot
    // pass for living ones.
    openContext = ++contextsOpened;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The driver may return null, from which a string_view must not be built.
    const std::string_view name = renderer != nullptr ? renderer : "";
    drawsInSoftware =
        name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

void Gpu::ContextClosed() {
    openContext = 0;
}

FrameStatistics Gpu::TakeStatistics() {
    return std::exchange(statistics, {});
}

unsigned GpuObject::Name() {
    if (Exists()) {
        return name;
    }
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    }
    context = Gpu::Context();
    return name;
}

void GpuObject::Release() {
    // A name from an earlier context is not deleted, since the same number may now belong to
    // another object in the open one.
    if (Exists()) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        }
    }
    // Makes a second release do nothing, and the next `Name` generate a new object.
    context = 0;
}
