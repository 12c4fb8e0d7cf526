#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

// A picture that shaders can sample. It can be made and written without a context: the pixels stay in main memory
// and reach the driver when it is bound. Texture coordinate (0, 0) is the bitmap's top left corner.
//
// A texture that `forgetsPixels` keeps none once the driver has them, and sends it later writes as they come: the
// atlas pages, which are large and refilled by their owner when a new context opens.
class Texture {
public:
    enum class Sampling {
        Clamped,   // bilinear
        Repeating  // bilinear with mipmaps, tiled
    };

    explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Clamped, bool forgetsPixels = false);

    int Width() const { return width; }
    int Height() const { return height; }
    // Empty once a texture that forgets them has been bound.
    const Bitmap& Pixels() const { return bitmap; }
    // True when a texture that forgets its pixels has lost them with the context that held them.
    bool HasLostPixels() const { return forgetsPixels && bitmap.pixels.empty() && !texture.Exists(); }

    // Copies `source` in, with its top left corner at (x, y). It must fit.
    void Write(int x, int y, const Bitmap& source);
    // Needs a context. Leaves `unit` the active texture unit.
    void Bind(int unit = 0) const;

private:
    struct Patch {
        int x;
        int y;
        Bitmap pixels;
    };

    void Upload(bool existed) const;

    int width;
    int height;
    mutable Bitmap bitmap;
    Sampling sampling;
    bool forgetsPixels;
    mutable GpuObject texture{GpuObject::Kind::Texture};
    // The rows that the driver has not seen yet, or, once the pixels are forgotten, what it has not been sent.
    mutable int changedBegin = 0;
    mutable int changedEnd = 0;
    mutable std::vector<Patch> patches;
};
