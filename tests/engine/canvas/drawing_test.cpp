/*
 * Draws canvases into an offscreen window and checks single pixels of the result. A test builds
 * its graphics, calls Draw to render a frame and capture it, and then reads colours through At.
 * The capture is a copy of one moment, so whatever changes afterwards needs another Draw before At
 * can show it.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/window.h"

class CanvasDrawing : public CanvasFixture {
protected:
    static constexpr Color kPureRed{1, 0, 0, 1};

    void Draw() {
        window.DrawFrame();
        shot = window.Capture();
    }

    // The red, green and blue of a pixel, from the lower left corner.
    Vector3 At(int x, int y) const {
        // The bitmap counts its rows from the top, so y = 0 reads row 959 of a capture 960 high.
        const Rgba8 pixel = shot.At(x, shot.height - 1 - y);
        return Vector3(pixel.r, pixel.g, pixel.b) / 255.0f;
    }

    Window window{{.offscreen = true}};
    Bitmap shot;
};

TEST_F(CanvasDrawing, FillsShowTheRightPart) {
    struct Case {
        Image::Fill fill;
        float amount;
        std::string quarters;  // top left, top right, bottom left, bottom right
    };
    auto& image = Make<Image>(root, {0, 0, 200, 200}, Sprite("ui/panel"));
    using enum Image::Fill;
    // The sampled points lie 50 from the image's edges. RightToLeft at 0.3 therefore shows x from
    // 140 to 200, which takes in 150 but not 50. The turning fills start at the top: a quarter
    // clockwise is the top right alone. None ignores the amount and shows the whole image.
    for (const Case& test : std::initializer_list<Case>{{LeftToRight, 0.5f, "X.X."},
                                                        {RightToLeft, 0.3f, ".X.X"},
                                                        {BottomToTop, 0.5f, "..XX"},
                                                        {TopToBottom, 0.0f, "...."},
                                                        {Clockwise, 0.25f, ".X.."},
                                                        {Clockwise, 0.75f, ".XXX"},
                                                        {Anticlockwise, 0.75f, "X.XX"},
                                                        {None, 0.0f, "XXXX"}}) {
        image.SetFill(test.fill);
        image.SetFillAmount(test.amount);
        Draw();
        std::string quarters;
        for (const Vector3 color : {At(50, 150), At(150, 150), At(50, 50), At(150, 50)})
            quarters += color.x > 0.5f ? 'X' : '.';
        EXPECT_EQ(quarters, test.quarters);
    }
}

TEST_F(CanvasDrawing, MasksGroupsAndMaterialsApply) {
    // The radius of 100 turns the square of 200 into a circle around (100, 100).
    auto& outer = Make<RectMask>(root, {0, 0, 200, 200}, 100.0f);
    auto& inner = Make<RectMask>(outer.GetTransform(), {0, 0, 100, 400});
    Make<Image>(inner.GetTransform(), {0, 0, 500, 500}, Sprite(), kPureRed);
    AddTo<CanvasGroup>(outer).SetAlpha(0.5f);
    Make<Image>(root, {300, 0, 100, 100}, Sprite(), kPureRed).SetMaterial(GraphicMaterial::Grey);
    Bitmap topRed(1, 2);
    topRed.At(0, 0) = {255, 0, 0, 255};
    Make<RawImage>(root, {300, 300, 100, 100}).SetTexture(std::make_shared<Texture>(topRed));
    Draw();
    // Inside both masks, where the group's alpha of 0.5 halves the red.
    EXPECT_TRUE(IsNear(At(50, 100), {0.5f, 0, 0}, 0.02f));
    // Inside the circle, but beyond the inner mask, which ends at x = 100.
    EXPECT_TRUE(IsNear(At(150, 100), kZero));
    EXPECT_TRUE(IsNear(At(20, 20), kZero));  // outside the circle
    // Pure red has a brightness of about 0.3, which the grey material gives to all three channels.
    EXPECT_TRUE(IsNear(At(350, 50), Vector3(0.3f), 0.02f));
    EXPECT_TRUE(IsNear(At(350, 395), {1, 0, 0}, 0.02f));
}

TEST_F(CanvasDrawing, BatchingKeepsTheOrderOfWhatOverlaps) {
    for (int row = 0; row < 8; ++row) {
        auto& face = Make<Image>(root, {0, 110.0f * static_cast<float>(row), 300, 100}, Sprite("ui/button_green"));
        Make<Text>(face.GetTransform(), {0, 0, 300, 100}, "I", 80.0f);
    }
    Draw();
    // The rows are 110 apart and 100 high, so no face touches another row's letter. The eight
    // faces can share one call and the eight letters a second.
    EXPECT_EQ(window.Statistics().drawCalls, 2);
    EXPECT_TRUE(IsNear(At(150, 50), kOne, 0.02f));

    // This image overlaps the first letter. Were it drawn along with the faces, the letter would
    // show white on top of it.
    Make<Image>(root, {100, 0, 100, 100}, Sprite(), kPureRed);
    Draw();
    EXPECT_TRUE(IsNear(At(150, 50), {1, 0, 0}, 0.02f));
}
