#pragma once

// Book-keeping shared by all code that talks to the graphics driver.
class Gpu {
public:
    // Names the open context: 0 while there is none, and a new number for each window. An object made under another
    // number is gone and must be made again.
    static int Context();
    // Every draw call is reported here, for the frame's statistics.
    static void CountDraw(int triangles);
    // Whether the open context draws on the processor. Such a driver sets to work on a picture only once it is sent,
    // so it is sent in parts.
    static bool DrawsInSoftware();

    // For the window.
    static void ContextOpened();
    static void ContextClosed();
    static struct FrameStatistics TakeStatistics();
};

// The driver's name of a buffer, vertex array, texture, framebuffer or renderbuffer. It is made on first use, so its
// owner may live without a context, and may outlive one.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

    explicit GpuObject(Kind kind) : kind(kind) {}
    ~GpuObject() { Release(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    // False until `Name` was called under the open context: the owner then has to fill the object.
    bool Exists() const { return context != 0 && context == Gpu::Context(); }
    // Needs a context.
    unsigned Name();
    void Release();

private:
    Kind kind;
    unsigned name = 0;
    int context = 0;
};
