#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"

class Archive;

// A picture of assets/pictures/, by its name without the extension: Sprite("icons/coin") is icons/coin.svg or
// icons/coin.png. It is one pointer, so pass it by value; a default one is "no picture". As a field of a record it
// is its name. Sizes are picture units: the SVG's own, which are those of the 1080 x 1920 canvas. No context is needed.
class Sprite {
public:
    Sprite() = default;
    // An empty name gives no picture; an unknown one is a FatalError.
    explicit Sprite(std::string_view name);

    static bool Exists(std::string_view name);
    // Every picture there is, sorted.
    static std::vector<std::string> Names();

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    Vector2 Size() const;
    // The nine-slice border (left, bottom, right, top), from the svg element's `data-border`.
    Vector4 Border() const;
    // An empty margin (left, bottom, right, top) that belongs to the size but holds nothing, from `data-padding`.
    Vector4 Padding() const;
    // The opacity, 0 to 1, at a point: (0, 0) is the bottom left and (1, 1) the top right corner.
    float AlphaAt(Vector2 point) const;

    // The whole picture on an atlas page, rasterised on first use so that it is sharp when drawn `magnification` times
    // its own size on the canvas. Good while `Atlas::Generation` stays the same. No picture gives plain white.
    AtlasRegion Region(float magnification = 1.0f) const;
    // The picture as a tiling texture of its own. Null for no picture.
    const Texture* RepeatingTexture() const;
    // Rasterises the sizes that are likely to be drawn.
    void Preload() const;

private:
    struct Picture;
    Picture* picture = nullptr;
};

void Transfer(Archive& archive, Sprite& sprite);
