/*
 * Checks toasts, system messages, the loading panel and the notices about files. The fixture stops
 * scaled time, so whatever fades or runs out here has to run on unscaled time. System messages go
 * through static calls to a layer that must exist first, which AddSystemMessage takes care of.
 * File notices are held back until loading has finished and then use the same layer one after
 * another.
 */
#include "core/startup/game_loading.h"
#include "engine/scene/object_template.h"
#include "engine/storage/file_notices.h"
#include "ui/notices/system_message.h"
#include "ui/ui_scene.h"

using namespace Corvane;

namespace {

// Every notice must work while the game is paused.
class Notices : public UIScene {
protected:
    Notices() { Time::SetScale(0.0f); }

    static SystemMessage& AddSystemMessage() {
        widgets::RegisterSystemMessage();
        const Object& layer = ObjectTemplate::Named("System Message").Instantiate();
        // Gives the new layer its first frames before messages are sent to it.
        RunFrames();
        return *layer.GetComponent<SystemMessage>();
    }

    // Looks at the whole hierarchy, so a piece under a parent that is off counts as hidden.
    static bool IsShown(const Component& piece) { return piece.GetObject().IsActiveInHierarchy(); }
};

TEST_F(Notices, ASecondToastStartsAfresh) {
    LockbarNotify& toast = widgets::Toast(*ui);
    toast.SetContent("First").ShowStatic();
    RunSeconds(0.9f);
    toast.SetContent("Second").ShowStatic();
    // The second toast fades in from the start and doesn't take over the opacity of the first.
    EXPECT_LT(toast.content->Alpha(), 0.1f);
    // This is 1.85 s after the first toast but 0.95 s after the second. A toast is gone 1.6 s
    // after its start, as the last check shows, so it can only be visible here if its time began
    // anew.
    RunSeconds(0.95f);
    EXPECT_TRUE(IsShown(toast));
    EXPECT_EQ(toast.background->Alpha(), 1.0f);
    RunSeconds(0.65f);
    EXPECT_FALSE(IsShown(toast));
}

TEST_F(Notices, AToastDriftsAwayAndDoesNotReturnWithItsScreen) {
    const RectTransform& screen = kit::Box(*ui, "Screen");
    LockbarNotify& toast = widgets::Toast(screen);
    const float startY = toast.SetOriginPos(0.0f, 100.0f).GetTransform().Position().y;
    toast.SetContent("", 0.5f, true, "12").Show();
    driver.Run("expect text \"12\" \n wait 2");
    EXPECT_NEAR(toast.GetTransform().Position().y, startY + toast.distanceMove * 1.5f, 0.01f);
    EXPECT_FALSE(IsShown(toast));

    toast.ShowStatic();
    // The toast is still showing after 0.7 s when its screen goes off. Its run must not be left
    // half done, or it would come back with the screen.
    RunSeconds(0.7f);
    screen.SetActive(false);
    RunSeconds(1.0f);
    screen.SetActive(true);
    EXPECT_FALSE(IsShown(toast));
}

TEST_F(Notices, AMessageEndsByItselfOrByATap) {
    const SystemMessage& layer = AddSystemMessage();
    SystemMessage::ShowMessage("Network error.", 1.5f);
    RunSeconds(1.4f);
    EXPECT_TRUE(IsShown(*layer.messageText));
    // At 2.1 s the 1.5 s message has had time to fade as well.
    RunSeconds(0.7f);
    EXPECT_FALSE(IsShown(*layer.messageText));

    SystemMessage::ShowMessage("Again", 60.0f);
    // The message would stay for 60 s, so only the tap can have ended it this soon.
    driver.Run("tap \"Again\" \n wait 0.35");
    EXPECT_FALSE(IsShown(*layer.messageText));
}

TEST_F(Notices, TheLoadingPanelBlocksTapsAndMessagesAlsoAfterAMessageHasFaded) {
    const Button& button = kit::Button(*ui, "PLAY", kit::Tone::Green, at::Top(0, 200, 400, 132));
    const SystemMessage& layer = AddSystemMessage();
    // A message that has come and gone first makes sure its fade doesn't leave the layer letting
    // taps through.
    SystemMessage::ShowMessage("Earlier", 0.1f);
    RunSeconds(1.0f);

    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage("Fetching");
    // A message sent while the panel is up is dropped and does not appear.
    SystemMessage::ShowMessage("Dropped");
    driver.Run("expect text \"Fetching\"");
    EXPECT_FALSE(IsShown(*layer.messageText));
    EXPECT_FALSE(CanTap(button));
    SystemMessage::HideLoadingPanel();
    EXPECT_TRUE(CanTap(button));
}

// Each trouble with the player's files is told once, after the loading screen, and one at a time. What the start-up
// found may still be told better before then.
TEST_F(Notices, FileTroublesAreToldOnceEachAfterLoadingAndOneAtATime) {
    const SystemMessage& layer = AddSystemMessage();
    FileNotices::Post(FileNotices::Kind::SetAside);
    FileNotices::Post(FileNotices::Kind::NotSaved, FileNotices::Cause::NoSpace);
    // The same trouble with the same cause, posted again while it waits, must not be told twice.
    FileNotices::Post(FileNotices::Kind::NotSaved, FileNotices::Cause::NoSpace);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown(*layer.messageText));
    // The waiting notice is exchanged before it is told, so the player reads only the better news.
    FileNotices::Replace(FileNotices::Kind::SetAside, FileNotices::Kind::Restored);

    GameLoading::OnLoadingFinished();
    // Each wait of 6.6 s covers one notice and the change to the next. After the second nothing is
    // left, which shows that the repeated post was merged.
    driver.Run(R"(expect text "put back as it was at the last save"
                  wait 6.6
                  expect no text "damaged"
                  expect text "Your progress cannot be saved: the disk is full."
                  wait 6.6)");
    EXPECT_FALSE(IsShown(*layer.messageText));
    // A trouble that was already told stays silent when it is posted again.
    FileNotices::Post(FileNotices::Kind::NotSaved, FileNotices::Cause::NoSpace);
    RunSeconds(1.0f);
    EXPECT_FALSE(IsShown(*layer.messageText));
    // Another cause is news.
    FileNotices::Post(FileNotices::Kind::NotSaved, FileNotices::Cause::NoPermission);
    driver.Run(R"(expect text "the game is not allowed to write to its folder")");
}

TEST_F(Notices, AMessageWithoutTheLayerIsLogged) {
    const LogCapture log;
    // The braces must reach the log as they are and not be taken for a format placeholder.
    SystemMessage::ShowMessage("Too {early}");
    EXPECT_TRUE(log.Has("[System Message]: Too {early}"));
    EXPECT_EQ(log.errors.size(), 1U);
}

}  // namespace
