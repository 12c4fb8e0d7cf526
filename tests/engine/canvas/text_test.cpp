/*
 * Checks how text is parsed, broken into lines, shrunk and placed. Text is tested as a component
 * on the canvas, and TextLines by itself, where Parse has to come before Break.
 */
#include "canvas_fixture.h"
#include "engine/canvas/text/font.h"

using CanvasText = CanvasFixture;

TEST_F(CanvasText, TagsAreNotRead) {
    Text::RegisterSprite("Coins", Sprite("icons/coin"));
    struct Case {
        const char* tagged;
        const char* plain;
    };
    auto& label = Make<Text>(root, {0, 0, 100, 100});
    // A stray closing tag vanishes and an unknown sprite's tag is still a tag, while a lone
    // bracket or an unfinished tag stays text. The last case ends in the first byte of a longer
    // UTF-8 character, which must be kept and still give a mesh.
    for (const Case& test : std::initializer_list<Case>{{"<sprite name=Coins>250", "250"},
                                                        {"a<color=\"red\">b</color></color>c", "abc"},
                                                        {"1 < 2 > 0 <color=", "1 < 2 > 0 <color="},
                                                        {"<sprite name=Unknown>×2", "×2"},
                                                        {"cut \xE2", "cut \xE2"}}) {
        label.SetText(test.tagged);
        EXPECT_EQ(label.PlainText(), test.plain) << test.tagged;
        EXPECT_FALSE(label.GetMesh().IsEmpty());
    }
}

TEST_F(CanvasText, BreaksBetweenWordsAndSplitsOnlyWhatCannotFit) {
    TextLines lines;
    const auto starts = [&] {
        std::vector<std::size_t> firsts;
        for (const TextLines::Line& line : lines.Lines()) firsts.push_back(line.first);
        return firsts;
    };
    lines.Parse("HH HH HH\n\nHH");
    EXPECT_TRUE(lines.Break(4.0f));
    // The third pair does not fit and moves down whole. The line at 9 is the empty one between the
    // two line breaks.
    EXPECT_THAT(starts(), testing::ElementsAre(0, 6, 9, 10));
    lines.Parse("HHH");
    // Even with no room each line takes one character, so breaking ends; false reports that a word
    // was split.
    EXPECT_FALSE(lines.Break(-1.0f));
    EXPECT_THAT(starts(), testing::ElementsAre(0, 1, 2));
}

TEST_F(CanvasText, ShrinksNoFurtherThanNeededOrAllowed) {
    auto& label = Make<Text>(root, {0, 0, 300, 100}, "CHARACTERS", 80.0f);
    label.SetWrap(true);
    label.SetShrinkToFit(20);
    // The range is 284 to 300: nearly the whole box, but never wider than it.
    EXPECT_NEAR(label.TextBounds().width, 292, 8);
    EXPECT_FLOAT_EQ(label.TextBounds().height, label.FittedFontSize() * TextLines::kLineHeight);

    RectOf(label).SetSizeDelta({10, 10});
    EXPECT_EQ(label.FittedFontSize(), 20);
    // A box of exactly the preferred width must not shrink the text through rounding.
    RectOf(label).SetSizeDelta({label.PreferredWidth(), 100});
    EXPECT_EQ(label.FittedFontSize(), 80);
}

TEST_F(CanvasText, CapitalsAreCentredAndKerned) {
    auto& label = Make<Text>(root, {0, 0, 400, 200}, "HIH", 100.0f);
    // Capitals are centred by their visible shape, in the middle of a box of 400 by 200.
    EXPECT_TRUE(IsNear(label.GetMesh().Bounds().Center(), {200, 100}, 2.0f));
    EXPECT_LT(Font::Get().Kerning('A', 'V'), -0.01f);
}
