#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/scene/maths.h"

// One texture that holds, for every glyph in use, how far each texel is from its edge. Cutting that at a level gives
// the glyph, or its outline, sharp at any size. Red is the glyph itself; green is the glyph with its lip.
class GlyphAtlas {
public:
    static constexpr int kSide = 1024;  // texels
    static constexpr float kTexelsPerEm = 80.0f;
    // In ems: how far outside and inside the edge distances are told apart, and how far the lip hangs down.
    static constexpr float kReach = 15.0f / kTexelsPerEm;
    static constexpr float kDepth = 7.0f / kTexelsPerEm;
    static constexpr float kLip = 5.0f / kTexelsPerEm;
    // How fast the stored level changes across the texture.
    static constexpr float kLevelsPerUv = kSide / kTexelsPerEm / (kReach + kDepth);

    struct Entry {
        Rect shape;        // the glyph's box, in ems; empty for a space
        Vector2 originUv;  // where the glyph's origin lies on the texture

        // The part of the texture that shows an area given in ems.
        Rect Uv(const Rect& area) const;
    };

    static GlyphAtlas& Get();

    // The stored level at a distance outside the edge.
    static constexpr float LevelAt(float distance) { return (kReach - distance) / (kReach + kDepth); }

    // Adds the glyph on first use. Once the texture is full, further ones stay blank.
    const Entry& Find(char32_t code);
    const Texture& GetTexture() const { return texture; }

private:
    GlyphAtlas() = default;
    Entry Add(char32_t code);

    Texture texture{Bitmap(kSide, kSide)};
    std::unordered_map<char32_t, Entry> entries;
    Vector2Int nextFree{0};
    int rowHeight = 0;
};
