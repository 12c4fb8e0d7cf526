/*
 * Packs pictures into a few large square textures and hands out the regions where they lie. A
 * picture is framed, offered to the pages in turn, and written to the first with room; a new page
 * is opened when none has any. All state sits in one object built on first use. Regions point
 * straight at a page's texture, so when the pages are cleared every region taken before is dead,
 * and the raised generation is the only sign of it.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "engine/scene/screen.h"

namespace {

constexpr int kPageSize = 2048;
constexpr int kWhiteSize = 4;
constexpr int kShelfStep = 8;  // pictures whose heights round up to the same multiple share a shelf

struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
};

struct Spot {
    int x = 0;
    int y = 0;
};

// One texture, filled in rows of pictures of about the same height.
class Page {
public:
    explicit Page(int size) : texture(Bitmap(size, size), Texture::Sampling::Clamped, /*forgetsPixels=*/true) {
        Bitmap white(kWhiteSize, kWhiteSize);
        std::fill(white.pixels.begin(), white.pixels.end(), Rgba8{255, 255, 255, 255});
        texture.Write(0, 0, white);
    }

    std::optional<Spot> Reserve(int width, int height) {
        const int size = texture.Width();
        // Rounds up to a whole step: a height of 13 gives (13 + 7) / 8 * 8 = 16.
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : shelves) {
            // A shelf may be up to half as high again as a new one would be. A picture 13 high
            // fits shelves of 16 and 24, but leaves one of 32 to taller pictures.
            if (shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= size) {
                shelf.used += width;
                return Spot{shelf.used - width, shelf.top};
            }
        }
        if (width > size || freeTop + shelfHeight > size) {
            return std::nullopt;
        }
        shelves.push_back({freeTop, shelfHeight, width});
        freeTop += shelfHeight;
        return Spot{0, shelves.back().top};
    }

    Texture texture;

private:
    std::vector<Shelf> shelves;
    // The white corner belongs to no shelf; starting past its rows keeps pictures from overwriting
    // it.
    int freeTop = kShelfStep;  // below the white corner
};

struct Pages {
    // A deque, because regions hold pointers to the textures inside: adding a page at the end does
    // not move the others.
    std::deque<Page> pages;
    float scale = 0.0f;
    int generation = 0;
};

Pages& State() {
    static Pages state;
    return state;
}

// In eighths, so that dragging a window's corner does not rasterise everything at every step.
float WantedScale() {
    const float scale =
        std::min(static_cast<float>(Screen::Width()) / 1080.0f, static_cast<float>(Screen::Height()) / 1920.0f);
    // A screen of 720 x 1280 gives 0.667, which is 5.33 eighths, and so 6 / 8 = 0.75.
    return std::clamp(std::ceil(scale * 8.0f) / 8.0f, 0.25f, 2.0f);
}

Bitmap WithRepeatedEdges(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2, bitmap.height + 2);
    // An empty bitmap is never read: its frame stays transparent, and the clamps below do not get
    // an upper bound of -1.
    for (int y = 0; y < framed.height && !bitmap.pixels.empty(); ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return framed;
}

AtlasRegion Place(Page& page, Spot spot, const Bitmap& framed) {
    page.texture.Write(spot.x, spot.y, framed);
    const auto size = static_cast<float>(page.texture.Width());
    // Rows run downwards, so the bottom left corner has the larger v. The border is left out: a
    // picture 10 wide has a frame of 12 and, placed at 0, spans 1 to 11.
    return {&page.texture, Vector2(spot.x + 1, spot.y + framed.height - 1) / size,
            Vector2(spot.x + framed.width - 1, spot.y + 1) / size};
}

}  // namespace

Vector2 Atlas::WhiteUv() {
    // Inside the white corner also on a page that had to be larger than the rest.
    return Vector2(1.0f / kPageSize);
}

AtlasRegion Atlas::White() {
    if (State().pages.empty()) {
        State().pages.emplace_back(kPageSize);
    }
    return {&State().pages.front().texture, WhiteUv(), WhiteUv()};
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    const Bitmap framed = WithRepeatedEdges(bitmap);
    for (Page& page : State().pages) {
        if (const auto spot = page.Reserve(framed.width, framed.height)) {
            return Place(page, *spot, framed);
        }
    }
    // The two extra steps cover the strip kept for the white corner and the rounding up of the
    // height, so the reservation that follows finds room even for an oversized picture.
    Page& page = State().pages.emplace_back(std::max({kPageSize, framed.width, framed.height + 2 * kShelfStep}));
    return Place(page, page.Reserve(framed.width, framed.height).value_or(Spot{}), framed);
}

float Atlas::Scale() {
    if (State().scale == 0.0f) {
        State().scale = WantedScale();
    }
    return State().scale;
}

int Atlas::Generation() {
    return State().generation;
}

void Atlas::FitScreen() {
    const bool isLost =
        std::ranges::any_of(State().pages, [](const Page& page) { return page.texture.HasLostPixels(); });
    // If no scale was set yet, `Scale()` takes the wanted one here, so the first call does not
    // empty pages that were filled early.
    if (Scale() != WantedScale() || isLost) {
        State().pages.clear();
        State().scale = WantedScale();
        ++State().generation;
    }
}

void Atlas::Upload() {
    for (const Page& page : State().pages) {
        page.texture.Bind();
    }
}
