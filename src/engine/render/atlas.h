#pragma once

#include "engine/render/texture.h"
#include "engine/scene/maths.h"

// Where a picture lies on an atlas page.
struct AtlasRegion {
    const Texture* texture = nullptr;
    Vector2 uvMin{0.0f, 0.0f};  // of the picture's bottom left corner
    Vector2 uvMax{0.0f, 0.0f};  // of its top right corner

    // The texture coordinate of a point of the picture: (0, 0) is its bottom left and (1, 1) its top right corner.
    Vector2 Uv(Vector2 point) const { return uvMin + (uvMax - uvMin) * point; }
};

// The few large textures that sprites and glyphs share, so that a screen is drawn in few calls. Colours are
// premultiplied by alpha. It needs no context.
class Atlas {
public:
    // Every page holds plain white here, so untextured shapes can join any batch.
    static Vector2 WhiteUv();
    // A white region of the first page.
    static AtlasRegion White();

    // The picture's edge pixels are repeated around it, so it can be stretched without fringes.
    static AtlasRegion Add(const Bitmap& bitmap);

    // Screen pixels per picture unit that sprites are rasterised for: 1 on a screen of 1080 x 1920.
    static float Scale();
    // Rises when the atlas was emptied because the screen's size or the context changed: regions taken before must be
    // taken again.
    // That happens only at the start of a drawn frame, before any draw hook runs.
    static int Generation();

    // For the window: empties the atlas when the screen has outgrown it or a new context has none of its pages (they
    // keep no pixels once sent), and sends every page to the driver.
    static void FitScreen();
    static void Upload();
};
