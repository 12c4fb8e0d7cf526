/*
 * Checks the tutorial hints that lift one button above a layer blocking the rest. A step first
 * gets its references and is then requested, perhaps with a delay. Answering it with HideTutorial
 * puts the button back, and the action passed along runs once the hint has faded. A step that was
 * shown and answered is stored as played and isn't shown again, which is why tests that need two
 * hints use two ids.
 */
#include "engine/scene/object_template.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/notices/system_message.h"
#include "ui/ui_scene.h"

namespace {

constexpr std::string_view kPlay = TutorialManager::TUTORIAL_PLAY_BUTTON;
constexpr std::string_view kBuild = TutorialManager::TUTORIAL_MAIN_BUILD_BUTTON;

class Hints : public UIScene {
protected:
    Hints() {
        Scene::Wire([this] { hints = widgets::HintLayer(*ui); });
        // The button doesn't count directly: it hands its action to HideTutorial, which decides
        // when or whether to run it.
        play.onClick.Add(Unowned([this] { hints->HideTutorial(kPlay, Counting(plays)); }));
    }

    // The references must be set before the step is requested, since the hint places its mask and
    // lifts the button by them.
    void Request(std::string_view id, const Button& button, float delay = 0.0f) {
        hints->SetStepReferences(id, &page, &button.GetTransform());
        hints->TryShowTutorialStep(id, delay);
    }

    RectTransform& page = kit::Box(*ui, "Page");
    // The creation order matters: PLAY is child 0 of the page and BUILD child 1, and the tests
    // check that a lifted button returns to its index.
    Button& play = kit::Button(page, "PLAY", kit::Tone::Green, at::Bottom(0, 300, 560, 180));
    Button& build = kit::Button(page, "BUILD", kit::Tone::Gold, at::Top(0, 300, 400, 132));
    Ref<TutorialManager> hints;
    int plays = 0;
};

TEST_F(Hints, OnlyTheHintedButtonWorksAndItsActionRunsOnceAfterTheFade) {
    const Vector2 place = RectOf(play).AnchoredPosition();
    Request(kPlay, play, 1.0f);
    EXPECT_TRUE(IsNear(hints->fadeMaskTransform->Position(), play.GetTransform().Position()));
    // Taps are blocked already during the delay, even on the button the hint is for.
    RunSeconds(0.9f);
    EXPECT_FALSE(CanTap(play));

    driver.Run("expect text \"Drag a finger to move.\" \n wait 0.5");
    EXPECT_FALSE(CanTap(build));
    driver.Run("tap \"PLAY\"");
    // The tap is taken, but its action waits for the fade.
    EXPECT_EQ(plays, 0);
    driver.Run("wait 0.5 \n expect pref tutorial_played_main_play_button 1");
    // Running the handler again must not repeat the action, so plays stays at 1.
    hints->HiddenHandler();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(&page.Child(0), &play.GetTransform());
    EXPECT_TRUE(IsNear(RectOf(play).AnchoredPosition(), place));
    EXPECT_TRUE(CanTap(build));

    // The step is stored as played by now, so this request shows nothing.
    Request(kPlay, play);
    EXPECT_FALSE(hints->IsShow());
}

TEST_F(Hints, WithNoHintTheActionRunsAtOnceAndNothingIsMarked) {
    play.onClick();
    hints->HiddenHandler();
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(TutorialManager::HasPlayed(kPlay));
}

TEST_F(Hints, AnAnswerBeforeTheHintAppearsLeavesNothingBehind) {
    // The first round answers during the delay, the second 0.1 s after a request without one. In
    // both the action must still run, taps must work again and BUILD must be back at index 1.
    for (const auto& [id, delay] : {std::pair(kPlay, 1.0f), std::pair(kBuild, 0.0f)}) {
        Request(id, build, delay);
        RunSeconds(0.1f);
        plays = 0;
        hints->HideTutorial(id, Counting(plays));
        RunSeconds(2.0f);
        EXPECT_EQ(plays, 1) << id;
        EXPECT_TRUE(CanTap(play)) << id;
        EXPECT_EQ(build.GetTransform().SiblingIndex(), 1) << id;
    }
}

TEST_F(Hints, AHintThatReplacesAnotherLiftsItsOwnButton) {
    Request(kPlay, play);
    RunSeconds(1.0f);
    Request(kBuild, build);
    RunSeconds(1.0f);
    EXPECT_TRUE(CanTap(build));
    EXPECT_FALSE(CanTap(play));

    // This passes on kPlay while the hint for kBuild is showing, so the hint stays and the action
    // is not run.
    play.onClick();
    RunSeconds(1.0f);
    EXPECT_TRUE(hints->IsShow()) << "only its own id hides a hint";
    EXPECT_EQ(plays, 0);
}

// A control that fills a band of its screen, one of a row: lifted, it keeps its place and its size, and its row keeps
// its layout; put back, it is as it was.
TEST_F(Hints, ALiftedControlStaysWhereItIsAsLargeAsItIs) {
    RectTransform& band = kit::Box(page, "Band", at::Bottom(0, 600, 600, 200));
    // The button takes its size from its parent, 600 - 300 = 300 wide. Moved to another parent
    // with the same anchors it would change size, so lifting has to preserve its real corners.
    Button& wide =
        kit::Button(kit::Box(band, "Left Half", at::Fill(0, 0, 300, 0)), "WIDE", kit::Tone::Blue, at::Fill());
    const HorizontalLayoutGroup& row = kit::Row(page, 10, at::Top(0, 600, 900, 132));
    std::vector<Button*> tabs;
    for (const std::string_view text : {"ONE", "TWO", "THREE"}) {
        tabs.push_back(&kit::Button(row, text, kit::Tone::Green, at::Sized(200, 132)));
    }
    // Lets the row lay out its buttons before their corners are measured.
    RunFrames(2);
    // Corners 0 and 2 lie opposite each other, so together they fix both place and size.
    const auto corners = [](const Component& piece) { return RectOf(piece).WorldCorners(); };
    const auto wideBefore = corners(wide);
    const auto middleBefore = corners(*tabs[1]);
    const auto lastBefore = corners(*tabs[2]);

    // The middle tab is the telling one: without something to keep its space, the row would close
    // up and THREE would move.
    for (const auto& [id, lifted] : {std::pair(kBuild, &wide), std::pair(kPlay, tabs[1])}) {
        hints->SetStepReferences(id, lifted->GetTransform().Parent(), &lifted->GetTransform());
        hints->TryShowTutorialStep(id);
        RunSeconds(1.5f);
        ASSERT_EQ(lifted->GetTransform().Parent(), hints->elementContainer);
        EXPECT_TRUE(IsNear(corners(wide)[0], wideBefore[0]) && IsNear(corners(wide)[2], wideBefore[2]));
        EXPECT_TRUE(IsNear(corners(*tabs[1])[0], middleBefore[0]) && IsNear(corners(*tabs[1])[2], middleBefore[2]));
        EXPECT_TRUE(IsNear(corners(*tabs[2])[0], lastBefore[0])) << "the row keeps its layout";

        hints->HideTutorial(id);
        // The control must be back within two frames of the answer.
        RunFrames(2);
        EXPECT_NE(lifted->GetTransform().Parent(), hints->elementContainer);
        EXPECT_TRUE(IsNear(corners(*lifted)[0], (lifted == &wide ? wideBefore : middleBefore)[0]));
    }
    // The tab returns to index 1, not to the end of the row, where it would change the order.
    EXPECT_EQ(&tabs[1]->GetTransform(), &RectOf(row).Child(1));
}

}  // namespace

// On a first start the hint above PLAY and a notice about the player's files can show together: the notice stands
// clear of the hint's speech, and back in its place once the hint has gone.
TEST_F(Hints, AMessageStandsClearOfTheHintsSpeech) {
    widgets::RegisterSystemMessage();
    const Object& layer = ObjectTemplate::Named("System Message").Instantiate();
    RunFrames();
    const Corvane::SystemMessage& messages = *layer.GetComponent<Corvane::SystemMessage>();
    RectTransform& panel = *messages.messagePanelRectTransform;
    // The place without a hint, to compare with once the hint has gone.
    const Vector2 rest = panel.AnchoredPosition();

    Request(kPlay, play);
    driver.Run("expect text \"Drag a finger to move.\"");
    // Sixty seconds keep the message up for as long as the test looks at it.
    Corvane::SystemMessage::ShowMessage("Some saved progress was damaged.", 60.0f);
    RunFrames();
    const RectTransform& speech = *RectOf(*hints->tutorialLabel).ParentRect();
    const Transform& screen = *panel.Parent();
    // Both bounds are taken in the space of the same parent, otherwise they couldn't be compared.
    EXPECT_FALSE(panel.BoundsIn(screen).Overlaps(speech.BoundsIn(screen)));

    driver.Run("tap \"PLAY\" \n wait 1");
    hints->HiddenHandler();
    // The panel's place is checked after a new message, with no hint left to avoid.
    Corvane::SystemMessage::ShowMessage("Again", 60.0f);
    EXPECT_TRUE(IsNear(panel.AnchoredPosition(), rest));
}
