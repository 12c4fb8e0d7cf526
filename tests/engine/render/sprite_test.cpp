/*
 * Measures pictures and looks up their pixels in the atlas, without a window. A sprite is loaded
 * by name from a scratch folder, and Region gives its place in an atlas texture, with as many
 * pixels as the scale and the screen call for. The screen's size takes effect through
 * Atlas::FitScreen, so the tests call that after SetSize and before they ask for a region. The
 * helpers turn texture coordinates back into pixels to compare sizes and colours.
 */
#include "engine/render/sprite.h"

#include <gmock/gmock.h>

#include "engine/render/scratch_assets.h"
#include "engine/scene/screen.h"
#include "support/allocated_bytes.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Only its top half is painted.
constexpr const char* kBanner = R"(<svg viewBox="0 0 101 40" fill="#FF0000" stroke-width="3" data-border="1 2 3 4">
    <rect width="101" height="20" fill-opacity="0.5"/></svg>)";

Vector2 PixelSize(const AtlasRegion& region) {
    // The coordinates may run downwards within a region, hence the abs. The width serves both
    // axes, which holds for a square texture.
    return glm::abs(region.uvMax - region.uvMin) * static_cast<float>(region.texture->Width());
}

Rgba8 PixelAt(const AtlasRegion& region, Vector2 point) {
    const Vector2Int pixel(region.Uv(point) * static_cast<float>(region.texture->Width()));
    return region.texture->Pixels().At(pixel.x, pixel.y);
}

}  // namespace

TEST(Sprite, IsMeasuredAndRasterisedWithoutAWindow) {
    const ScratchAssets assets;
    assets.Write("pictures/ui/banner.svg", kBanner);
    const Sprite banner = FromJson<Sprite>(R"("ui/banner")");
    EXPECT_EQ(ToJson(banner), R"("ui/banner")");
    EXPECT_EQ(banner.Size(), Vector2(101, 40));
    EXPECT_EQ(banner.Border(), Vector4(1, 2, 3, 4));
    // Points count up from the bottom, so 0.9 is in the painted top half and 0.1 in the empty one.
    EXPECT_NEAR(banner.AlphaAt({0.5f, 0.9f}), 0.5f, 0.01f);
    EXPECT_EQ(banner.AlphaAt({0.5f, 0.1f}), 0.0f);

    // The last column is as full as the rest, though the width does not halve evenly.
    const AtlasRegion region = banner.Region();
    // Before the screen is set, a picture gets half its written size: 50.5 by 20, with the width
    // rounded up to 51.
    EXPECT_EQ(PixelSize(region), Vector2(51, 20));
    const Rgba8 edge = PixelAt(region, {0.999f, 0.9f});
    EXPECT_NEAR(edge.a, 127, 2);
    // Red is as low as alpha although the fill is pure red, so the colours are stored multiplied
    // by their alpha.
    EXPECT_EQ(edge.r, edge.a);
    EXPECT_EQ(PixelAt(region, {0.5f, 0.1f}).a, 0);
    EXPECT_EQ(banner.Region(2.0f).texture, region.texture);

    Screen::SetSize(1080, 1920);
    Atlas::FitScreen();
    EXPECT_EQ(PixelSize(banner.Region()), Vector2(101, 40));
}

// Stretched beyond the screen, a picture keeps the pixels that it was preloaded with; a small one gets sharper ones.
TEST(Sprite, IsNeverRasterisedWithMorePixelsThanTheScreenHas) {
    const ScratchAssets assets;
    assets.Write("pictures/scenery.svg", R"(<svg width="1080" height="1920"><rect width="1080" height="1920"/></svg>)");
    assets.Write("pictures/ui/banner.svg", kBanner);
    Screen::SetSize(540, 960);
    Atlas::FitScreen();

    const Sprite scenery("scenery");
    const AtlasRegion preloaded = scenery.Region();
    EXPECT_EQ(PixelSize(preloaded), Vector2(540, 960));
    // At 1.4 times its size the scenery would need 756 by 1344 pixels, more than the screen's 540
    // by 960, so the region already made is given again. The banner at double size needs only 101
    // by 40 and gets them.
    const AtlasRegion stretched = scenery.Region(1.4f);
    EXPECT_EQ(stretched.texture, preloaded.texture);
    EXPECT_EQ(stretched.uvMin, preloaded.uvMin);
    EXPECT_EQ(PixelSize(Sprite("ui/banner").Region(2.0f)), Vector2(101, 40));
}

// Asked where it is opaque, as a hit test or a look at what covers a text may ask of any picture at any moment, a large
// one keeps a small mask rather than a copy of itself.
TEST(Sprite, AnswersItsOpacityFromASmallMask) {
    const ScratchAssets assets;
    assets.Write("pictures/ring.svg", R"(<svg width="1000" height="1000">
        <circle cx="500" cy="500" r="400" fill="none" stroke="#FFFFFF" stroke-width="200"/></svg>)");
    const Sprite ring("ring");
    // Taken after the picture is loaded, so that only what the questions below allocate is
    // counted.
    const std::size_t before = AllocatedBytes();
    // The ring covers the distances from 300 to 500 around the centre. This point is 450 away, the
    // next one is in the hole and the third, at about 680, is outside.
    EXPECT_EQ(ring.AlphaAt({0.5f, 0.95f}), 1.0f);
    EXPECT_EQ(ring.AlphaAt({0.5f, 0.5f}), 0.0f);
    EXPECT_EQ(ring.AlphaAt({0.02f, 0.02f}), 0.0f);
    EXPECT_EQ(ring.AlphaAt({0.95f, 0.5f}), 1.0f);
    // Even at one byte a pixel, a mask of full size would take a million bytes.
    EXPECT_LT(AllocatedBytes(), before + 32 * 1024);
}

TEST(Sprite, AnUnknownOrMalformedPictureIsNamed) {
    const ScratchAssets assets;
    assets.Write("pictures/sizeless.svg", "<svg></svg>");
    assets.Write("pictures/border.svg", R"(<svg width="4" height="4" data-border="1 2"></svg>)");
    assets.Write("pictures/noise.png", "noise");
    // These are a file that does not exist, a picture with neither a size nor a view box, a border
    // of two numbers where four are needed, and a file that is no PNG.
    for (const char* name : {"absent", "sizeless", "border", "noise"}) {
        EXPECT_THAT([&] { return Sprite(name); }, ThrowsMessage<FatalError>(HasSubstr(name)));
    }
    EXPECT_THROW(FromJson<Sprite>(R"("absent")"), RecordError);
}

TEST(Atlas, PicturesNeverOverlapAcrossPages) {
    std::vector<AtlasRegion> regions;
    for (int index = 0; index < 60; ++index) {
        Bitmap bitmap(200 + index * 7 % 300, 150 + index * 53 % 400);
        // Each picture is filled with its own number in red, so a pixel tells which picture it
        // belongs to.
        std::ranges::fill(bitmap.pixels, Rgba8{static_cast<std::uint8_t>(index), 0, 0, 255});
        regions.push_back(Atlas::Add(bitmap));
    }
    EXPECT_NE(regions.front().texture, regions.back().texture);
    for (std::size_t index = 0; index < regions.size(); ++index) {
        // A corner at 1 lies on the outer edge, where the pixel that is read may be one past the
        // last, so that one has to have the picture's colour too.
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
            ASSERT_EQ(PixelAt(regions[index], corner).r, index);
        }
        // The white spot is at the same place on each page. The pictures have no green, so one
        // that covered it would show here.
        ASSERT_EQ(PixelAt({regions[index].texture, Atlas::WhiteUv(), Atlas::WhiteUv()}, {}).g, 255);
    }
}
