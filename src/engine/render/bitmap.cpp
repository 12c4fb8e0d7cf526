#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/scene/log.h"

namespace {

std::uint8_t ToByte(float value) {
    // Written so that not-a-number gives 0.
    return static_cast<std::uint8_t>(value > 0.0f ? std::min(value, 1.0f) * 255.0f + 0.5f : 0.0f);
}

}  // namespace

Rgba8 Rgba8::FromFloats(float r, float g, float b, float a) {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface only reads the pixels, but its interface has no way to say so.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        Log::Error("Cannot write the picture " + file.string() + ": " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}
