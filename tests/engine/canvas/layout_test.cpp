/*
 * Checks where rectangles end up after anchoring, canvas scaling and automatic layout. Anchored
 * rectangles are read back at once, while layout groups get frames to run in before their children
 * are measured. Expected places are in pixels, whatever the scale of the canvas.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_group.h"

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, AnchorsFollowTheScaledScreen) {
    auto& scaler = AddTo<CanvasScaler>(root);
    RectTransform& page = MakeRect(root, {});
    page.Stretch(40);
    RectTransform& corner = MakeRect(page, {});
    // The corner hangs by its own upper right corner. The page ends at (1040, 1880) in canvas
    // units, so the corner spans 820 to 1020 across and 1760 to 1860 up. At a scale of 0.5 that
    // starts at pixel (410, 880).
    corner.Pin({1, 1}, {-20, -20}, {200, 100});
    EXPECT_TRUE(IsNear(root.Size(), {1080, 1920}));
    EXPECT_TRUE(IsAt(corner, {410, 880, 100, 50}));

    Screen::SetSize(1200, 1920);
    // Matching the height alone gives a scale of 1920 / 1920 = 1, so the canvas becomes 1200 units
    // wide.
    scaler.SetMatchWidthOrHeight(1);
    EXPECT_TRUE(IsAt(corner, {940, 1760, 200, 100}));

    // Moving it as a plain transform is the same as moving it by its anchored position.
    corner.SetPosition({1000, 1000, 0});
    // The page's upper right corner is now at (1160, 1880), and 1000 - 1160 = -160.
    EXPECT_TRUE(IsNear(corner.AnchoredPosition(), {-160, -880}));
    Screen::SetSize(600, 960);
    RunFrames();
    EXPECT_TRUE(IsNear(corner.Position(), {500, 500, 0}));
}

TEST_F(CanvasLayout, ACanvasMadeLooseKeepsItsRectangleOnceNested) {
    RectTransform& popup = RectOf(Object::Create<RectTransform>("Popup"));
    popup.Pin({0, 0}, {10, 20}, {300, 200});
    AddTo<Canvas>(popup);
    // Without a parent the canvas fills the screen, but the pinned rectangle has to be remembered
    // for later.
    EXPECT_TRUE(IsAt(popup, {0, 0, 540, 960}));
    popup.SetParent(&root, false);
    EXPECT_TRUE(IsAt(popup, {10, 20, 300, 200}));
}

TEST_F(CanvasLayout, ARowSharesRoomAndClosesGaps) {
    auto& row = Make<HorizontalLayoutGroup>(root, {0, 0, 500, 100});
    row.spacing = 10;
    row.padding = Padding::All(20);
    row.childAlignment = Alignment::Center;
    RectTransform& fixed = MakeRect(row.GetTransform(), {0, 0, 100, 40});
    auto& stretchy = Make<LayoutElement>(row.GetTransform(), {0, 0, 1, 60});
    stretchy.SetFlexibleWidth(1);
    auto& badge = Make<LayoutElement>(row.GetTransform(), {5, 5, 10, 10});
    badge.SetIgnoreLayout(true);
    RunFrames();
    EXPECT_TRUE(IsAt(fixed, {20, 30, 100, 40}));
    // Of 500, the padding takes 40, the fixed child 100 and the spacing 10, which leaves 350 for
    // the flexible one.
    EXPECT_TRUE(IsAt(stretchy, {130, 20, 350, 60}));
    EXPECT_TRUE(IsAt(badge, {5, 5, 10, 10}));

    stretchy.SetActive(false);
    RunFrames();
    // With no flexible child left, the row is centred: (500 - 100) / 2 = 200.
    EXPECT_TRUE(IsAt(fixed, {200, 30, 100, 40}));
}

TEST_F(CanvasLayout, AFittedColumnFollowsItsContentAndThenRests) {
    auto& column = Make<VerticalLayoutGroup>(root, {0, 0, 320, 10});
    column.expandChildWidth = column.controlChildHeight = true;
    AddTo<SizeFitter>(column, SizeFitter::Fit::Height);
    auto& text = Make<Text>(column.GetTransform(), {}, "Short", 40.0f);
    text.SetWrap(true);
    auto& grid = Make<GridLayoutGroup>(column.GetTransform(), {});
    grid.spacing = {10, 10};
    for (int cell = 0; cell < 4; ++cell) MakeRect(grid.GetTransform(), {});
    RunFrames();
    // One line of text is 46 high. Three cells of 100 with two gaps of 10 just fit the width of
    // 320, so the fourth starts a second row and the grid is 210 high.
    EXPECT_TRUE(IsAt(column, {0, 0, 320, 46 + 210}));
    EXPECT_TRUE(IsAt(grid.GetTransform().Child(3), {0, 0, 100, 100}));

    text.SetText("Long enough for two lines");
    Destroy(grid.GetTransform().Child(0).GetObject());
    RunFrames(2);
    EXPECT_TRUE(IsAt(column, {0, 0, 320, 92 + 100}));

    // Setting the same text again or moving the column must not cause a rebuild, or a settled
    // layout would never rest.
    const std::uint64_t rebuilds = Layout::RebuildCount();
    text.SetText("Long enough for two lines");
    RectOf(column).SetAnchoredPosition({50, 50});
    RunFrames(3);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}
