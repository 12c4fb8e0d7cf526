#include "ui/hints/tutorial_manager.h"
#include "ui/ui_scene.h"

namespace {

constexpr std::string_view kPlay = TutorialManager::TUTORIAL_PLAY_BUTTON;
constexpr std::string_view kBuild = TutorialManager::TUTORIAL_MAIN_BUILD_BUTTON;

class Hints : public UIScene {
protected:
    Hints() {
        Scene::Wire([this] { hints = widgets::HintLayer(*ui); });
        play.onClick.Add(Unowned([this] { hints->HideTutorial(kPlay, Counting(plays)); }));
    }

    void Request(std::string_view id, const Button& button, float delay = 0.0f) {
        hints->SetStepReferences(id, &page, &button.GetTransform());
        hints->TryShowTutorialStep(id, delay);
    }

    RectTransform& page = kit::Box(*ui, "Page");
    Button& play = kit::Button(page, "PLAY", kit::Tone::Green, at::Bottom(0, 300, 560, 180));
    Button& build = kit::Button(page, "BUILD", kit::Tone::Gold, at::Top(0, 300, 400, 132));
    Ref<TutorialManager> hints;
    int plays = 0;
};

TEST_F(Hints, OnlyTheHintedButtonWorksAndItsActionRunsOnceAfterTheFade) {
    const Vector2 place = RectOf(play).AnchoredPosition();
    Request(kPlay, play, 1.0f);
    EXPECT_TRUE(IsNear(hints->fadeMaskTransform->Position(), play.GetTransform().Position()));
    RunSeconds(0.9f);
    EXPECT_FALSE(CanTap(play));

    driver.Run("expect text \"Drag a finger to move.\" \n wait 0.5");
    EXPECT_FALSE(CanTap(build));
    driver.Run("tap \"PLAY\"");
    EXPECT_EQ(plays, 0);
    driver.Run("wait 0.5 \n expect pref tutorial_played_main_play_button 1");
    hints->HiddenHandler();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(&page.Child(0), &play.GetTransform());
    EXPECT_TRUE(IsNear(RectOf(play).AnchoredPosition(), place));
    EXPECT_TRUE(CanTap(build));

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

    play.onClick();
    RunSeconds(1.0f);
    EXPECT_TRUE(hints->IsShow()) << "only its own id hides a hint";
    EXPECT_EQ(plays, 0);
}

}  // namespace
