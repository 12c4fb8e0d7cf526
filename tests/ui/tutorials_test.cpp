/*
 * Plays tutorials from JSON definitions through TutorialController and the overlay, with a driver
 * that taps as a player would. Register must come before Show, since it supplies the steps and
 * their targets. The fixture counts starts, ends and presses of the play button, and the tests
 * compare these with the highlight, the time scale and the list of finished keys in Preferences.
 * That list is also held by the controller, so a test that changes the stored text has to do so
 * before the controller loads it or call LoadKey afterwards.
 */
#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "content/widgets/tutorial_overlay.h"
#include "core/save/save_controller.h"
#include "drive/driver.h"
#include "engine/canvas/events/event_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "support/frames.h"
#include "ui/buttons/button_base.h"
#include "ui/tutorials/tutorial_controller.h"
#include "ui/tutorials/tutorial_pointer.h"

using namespace Halvek::Tutorial;
using testing::ElementsAre;

namespace {

constexpr TutorialKey kIntroduce = TutorialKey::TutorialIntroduce;

// A page with two buttons under the tutorial overlay.
class Tutorials : public testing::Test {
protected:
    Tutorials() {
        Object::Create("Event System").AddComponent<EventSystem>();
        Canvas& page = kit::ScreenCanvas(nullptr, "Page");
        kit::Backdrop(page, kit::kSky);
        kit::Button(page, "STORE", kit::Tone::Gold, at::Center(0, 520, 560, 180));
        play = kit::Button(page, "PLAY", kit::Tone::Green, at::Center(0, 120, 560, 180));
        // Shows that a tap on the highlighted target still reaches the button's own listeners.
        play->onClick.Add(Unowned([this] { ++plays; }));
        ui = widgets::TutorialOverlay(tutorials);
    }

    // Registers an introduction with these further fields, and gives every step the play button.
    void Register(std::string_view fields) {
        // The doubled braces come out of the formatter as single ones, and the fields land behind
        // a comma, so they must not be empty. The assignment replaces the whole list, so a second
        // call drops the earlier definition.
        tutorials.Infors = {FromJson<TutorialInfor>(fmt::format(R"({{"Key": "TutorialIntroduce", {}}})", fields))};
        // Step 2 gets no target, and index 7 lies beyond the steps of the tests here.
        ui->AssignTartget(kIntroduce, {{0, &play->GetObject()}, {1, &play->GetObject()}, {7, &play->GetObject()}});
    }

    void Show() {
        // The callback for the end is passed before the one for the start.
        Controller().ShowTutorial(kIntroduce, Unowned([this] { ++ends; }), Unowned([this] { ++starts; }));
    }
    static TutorialController& Controller() { return TutorialController::Instance(); }
    static std::string Stored() { return Preferences::GetString("TutorialDoneKeys"); }
    // A highlighted target is given a Canvas of its own, which the play button otherwise lacks.
    bool IsLifted() const { return play->GetComponent<Canvas>() != nullptr; }

    TutorialRegister tutorials;
    Ref<TutorialUI> ui;
    Ref<Button> play;
    Drive::Driver driver;
    int plays = 0;
    int starts = 0;
    int ends = 0;
};

}  // namespace

TEST_F(Tutorials, PlaysThroughAHighlightedTargetAndIsRememberedAfterARestart) {
    Register(R"("IsSkip": true, "Character": ["Scout", "Bandit"], "DescriptInfor": [
        {"Description": "This town is mine!", "MainCharacter": "Bandit", "IsPause": true},
        {"Description": "Not for long. Press <color=red>Play</color> and we will run them out of the desert.",
         "MainCharacter": "Scout", "TargetType": "NeedTarget", "DescriptType": "ClickTarget", "PointerPos": "TopRight"},
        {"Description": "Here we go."}])");
    // A scale other than 1 shows that the pause brings back the value it found.
    Time::SetScale(2.0f);
    ui->SetPointerDescription("Tap here");
    Show();
    EXPECT_EQ(Time::Scale(), 0.0f);

    // The first tap only completes the text, and taps beside a target move nothing on.
    driver.Run("tap Screen \n expect text \"This town is mine!\" \n tap Screen \n wait 3 \n tap Screen");
    // The third tap fell beside the target, so the second step is still showing, with its text
    // complete.
    EXPECT_THAT(ui->_txtDescript->GetText(), testing::EndsWith("desert."));
    // Scout speaks in this step and keeps the full colour, while Bandit is dimmed to half.
    EXPECT_EQ(ui->_characterConservations[0]._charGraphic->GetColor(), kWhite);
    EXPECT_EQ(ui->_characterConservations[1]._charGraphic->GetColor().r, 0.5f);
    const Vector3 toPointer = ui->_pointer->GetTransform().Position() - play->GetTransform().Position();
    EXPECT_GT(toPointer.x, 10.0f);
    // TopRight moves the pointer along the diagonal, so both offsets are equal.
    EXPECT_NEAR(toPointer.x, toPointer.y, 0.01f);
    driver.TakeShot("tutorial.png");
    // A button that is not the target is out of reach during the step, and the driver throws when
    // it can't tap.
    EXPECT_THROW(driver.Run("tap \"STORE\""), std::runtime_error);

    driver.Run("tap \"PLAY\" \n expect text \"Here we go.\" \n wait 0.1");
    EXPECT_FALSE(IsLifted());
    EXPECT_TRUE(Controller().IsShowingTutorial());
    // Once the tutorial has ended, PLAY is an ordinary button again. This tap and the one on the
    // target make the two plays.
    driver.Run("tap Screen \n expect no text \"Here we go.\" \n tap \"PLAY\"");
    EXPECT_EQ(std::tuple(starts, ends, plays), std::tuple(1, 1, 2));
    EXPECT_EQ(Time::Scale(), 2.0f);

    Preferences::Save();
    Corvane::SaveController::WaitForPendingWrite();  // once the save is loaded, its thread writes them
    // Acts out a restart: the controller goes with the keys it holds, the preferences are read
    // back from storage, and the next use of the controller has only those to go by.
    DestroyNow(Controller().GetObject());
    Preferences::Reload();
    EXPECT_EQ(Stored(), R"({"Items":["TutorialIntroduce"]})");
    EXPECT_TRUE(Controller().CheckHasKey(kIntroduce));
}

TEST_F(Tutorials, OtherKeysHoldATutorialBackOrCancelIt) {
    Preferences::SetString("TutorialDoneKeys", "not a list");
    Register(R"("NeedToDoneKey": "TutorialPlayGame")");
    Show();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Controller().CheckHasKey(kIntroduce));
    EXPECT_EQ(Preferences::GetString("TutorialDoneKeys.unreadable"), "not a list");  // kept from the next write

    // Without steps it ends at once.
    Preferences::SetString("TutorialDoneKeys", R"({"Items":["TutorialPlayGame"]})");
    // The controller keeps the keys it has loaded, so it must be told to read the changed text.
    Controller().LoadKey();
    Show();
    EXPECT_EQ(std::tuple(starts, ends), std::tuple(1, 1));

    Register(R"("NotShowWhenHasKey": "TutorialPlayGame", "DescriptInfor": [{}])");
    Show();
    EXPECT_EQ(std::tuple(starts, ends), std::tuple(1, 1));
    // The introduction is listed twice, once for the run without steps and once for the cancelled
    // one. A cancelled tutorial counts as done without calling either callback, and the list keeps
    // duplicates.
    EXPECT_EQ(Stored(), R"({"Items":["TutorialPlayGame","TutorialIntroduce","TutorialIntroduce"]})");
}

TEST_F(Tutorials, TypesATaggedSpanWholeAndALoneBracketAsText) {
    Register(R"("DescriptInfor": [{"Description": "é<color=red>go</color>1<2>"}])");
    Show();
    std::vector<std::string> typed{ui->_txtDescript->GetText()};
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // Notes only changes, so a character may take several frames, but two characters in one
        // frame would leave a gap in the list.
        if (ui->_txtDescript->GetText() != typed.back()) typed.push_back(ui->_txtDescript->GetText());
    }
    const std::string span = "é<color=red>go</color>";
    // The two bytes of é appear together and the coloured span comes in one piece, whereas <2> is
    // no tag and is typed character by character.
    EXPECT_THAT(typed, ElementsAre("", "é", span, span + "1", span + "1<", span + "1<2", span + "1<2>"));
}

TEST_F(Tutorials, ATargetClickOnTheLastStepEndsItWhileTheTextIsStillTyped) {
    Register(R"("DescriptInfor": [{"TargetType": "NeedTarget", "DescriptType": "ClickTarget"}])");
    // At 200 characters the text is still being typed when the target is tapped.
    tutorials.Infors[0].DescriptInfor[0].Description = std::string(200, 'a');
    auto& button = play->GetObject().AddComponent<ButtonBase>();
    Destroy(play);
    // Destroy takes effect later than DestroyNow, so a frame has to pass before ButtonBase is the
    // only button on the target.
    RunFrames();
    ui->SetTimeActiveCanvas(0.0f);
    Show();
    driver.Run("tap \"PLAY\" \n wait 0.5");
    EXPECT_EQ(ends, 1);
    // The tutorial has taken its own listener off the target again.
    EXPECT_EQ(button.onClick.Count(), 0U);
    // The typing that was cut short must not bring the screen button back after the end.
    EXPECT_FALSE(ui->_btnScreen->GetObject().IsActiveSelf());
}

TEST_F(Tutorials, CountsAsDoneAfterItsSavingStepAndPutsASpriteBack) {
    Register(R"("SaveAtStep": 0, "DescriptInfor": [{"TargetType": "NeedTarget"}, {"TargetType": "KeepOldTarget"}])");
    auto& sprite = Object::Create("Chest").AddComponent<SpriteRenderer>();
    sprite.sortingOrder = 3;
    ui->AssignTartget(kIntroduce, {{0, &sprite.GetObject()}});
    Show();
    driver.Run("wait 2 \n tap Screen \n wait 2");
    // The end callback already runs when step 0, the saving step, is passed, and once more when
    // the last step ends, hence 1 here and 2 below.
    EXPECT_EQ(ends, 1);
    // KeepOldTarget leaves the sprite of step 0 raised above the overlay during step 1.
    EXPECT_EQ(sprite.sortingOrder, ui->_tutoCanvas->SortingOrder() + 5);
    driver.Run("tap Screen");
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(sprite.sortingOrder, 3);
}

TEST_F(Tutorials, SkippingLeavesNoHighlightBehind) {
    Register(R"("IsSkip": true, "DescriptInfor": [{"TargetType": "NeedTarget", "IsPause": true}])");
    // Skips once right away, while the step is still appearing, and once after it has settled.
    for (const char* script : {"tap \"SKIP\" \n wait 2", "wait 2 \n tap \"SKIP\" \n wait 2"}) {
        Time::SetScale(0.7f);
        Show();
        driver.Run(script);
        EXPECT_FALSE(IsLifted() || ui->background->IsActiveSelf() || ui->_pointer->GetObject().IsActiveSelf());
        // Skipping sets the scale to 1 and not back to 0.7, unlike playing to the end, which
        // restores the earlier scale.
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
    EXPECT_EQ(ends, 2);
}
