/*
 * Drives text components of the canvas, and a snapshot of a rectangle, through simulated frames.
 * The text tests judge by what is shown: they read the strings of the texts found in the scene,
 * and work the console by clicking its buttons by object name. The countdown runs against a
 * simulated calendar that starts one minute before midnight.
 */
#include <gmock/gmock.h>

#include "core/diagnostics/ingame_console.h"
#include "core/diagnostics/torvel_fps_counter.h"
#include "core/timing/date_time_reset.h"
#include "core/values/cached_components.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/calendar.h"
#include "support/frames.h"
#include "support/matchers.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : Scene::FindComponents<Text>()) texts.push_back(text->GetText());
    return texts;
}

void Press(std::string_view button) {
    // The lookup goes by the object's exact name, including the leading space of " COLLAPSE".
    EventSystem::Click(*Scene::FindObject(button));
    RunFrames();
}

// Never calls onCompleted, so the countdown has to start again without waiting for it.
struct CountingAction : Corvane::GameAction<> {
    void Execute(const std::any& /*user*/, Callback<> /*onCompleted*/) override { ++runs; }
    int runs = 0;
};

}  // namespace

TEST(DateTimeReset, CountsDownToMidnightRunsItsActionAndStartsAgain) {
    Calendar::Simulate(DateTime::FromParts({.year = 2026, .hour = 23, .minute = 59}));
    CountingAction action;
    Object& label = Object::Create<RectTransform>("Timer");
    auto& reset = label.AddComponent<Halvek::DateTimeReset>();
    reset.timeText = label.AddComponent<Text>();
    reset.preDes = "in ";
    reset.onCompleted = &action;

    RunSeconds(1.1f);
    EXPECT_EQ(reset.timeText->GetText(), "in 01:00");
    ASSERT_TRUE(RunUntil([&] { return action.runs == 1; }, 63.0f));
    EXPECT_EQ(reset.timeText->GetText(), "in 00:00");
    RunSeconds(1.1f);
    // A new day leaves hours to show, so the text grows from mm:ss to hh:mm:ss. The last digit is
    // left open, as the exact second reached may vary.
    EXPECT_THAT(reset.timeText->GetText(), testing::StartsWith("in 23:59:5"));
}

TEST(CachedRectTransform, RestoresARectangleWhosePivotHasMoved) {
    RectTransform& rect = RectOf(Object::Create<RectTransform>("Panel"));
    rect.Pin({0.0f, 1.0f}, {30.0f, -20.0f}, {200.0f, 80.0f});
    const Rect before = rect.GetRect();
    Corvane::CachedRectTransform snapshot;
    snapshot.Cache(rect);
    // Pivot and offsets both change here, so Apply has to restore more than the anchored position.
    rect.SetPivot({1.0f, 0.0f});
    rect.SetOffsets({1.0f, 2.0f}, {3.0f, 4.0f});
    snapshot.Apply(rect);
    EXPECT_EQ(rect.GetRect(), before);
    EXPECT_TRUE(IsNear(rect.AnchoredPosition(), Vector2(30.0f, -20.0f)));
}

TEST(IngameConsole, RecordsWhileHiddenAndFiltersCollapsesAndClears) {
    Halvek::IngameConsole* console = Halvek::IngameConsole::Instance();
    Log::Info("tick");
    Log::Info("tick");
    Log::Warning("low");
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    console->SetVisible(true);
    Press(" COLLAPSE");
    EXPECT_THAT(VisibleTexts(), Contains(" NORMAL (2)"));
    // Both ticks, logged while the console was hidden, are counted above, but the collapsed list
    // shows their line once.
    EXPECT_THAT(VisibleTexts(), Contains("NORMAL: tick\nWARNING: low\n"));
    Press("NORMAL");
    EXPECT_THAT(VisibleTexts(), Contains("WARNING: low\n"));
    Press("CLEAR");
    EXPECT_THAT(VisibleTexts(), Contains(" WARNING (0)"));
    Press("HIDE");
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST(TorvelFPSCounter, ShowsTheMeasuredRate) {
    Object::Create("Counter").AddComponent<TorvelFPSCounter>();
    RunSeconds(0.6f);
    EXPECT_THAT(VisibleTexts(), Contains("60 fps"));
}
