#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

// A picture that shaders can sample. It can be made and written without a context: the pixels stay in main memory
// and reach the driver when it is bound. Texture coordinate (0, 0) is the bitmap's top left corner.
class Texture {
public:
    enum class Sampling {
        Clamped,   // bilinear
        Repeating  // bilinear with mipmaps, tiled
    };

    explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Clamped);

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const { return bitmap; }

    // Copies `source` in, with its top left corner at (x, y). It must fit.
    void Write(int x, int y, const Bitmap& source);
    // Needs a context. Leaves `unit` the active texture unit.
    void Bind(int unit = 0) const;

private:
    Bitmap bitmap;
    Sampling sampling;
    mutable GpuObject texture{GpuObject::Kind::Texture};
    // The rows that the driver has not seen yet.
    mutable int changedBegin = 0;
    mutable int changedEnd = 0;
};
