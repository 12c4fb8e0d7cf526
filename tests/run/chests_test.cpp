/*
 * Opens the two kinds of chest the way a player would, by standing near, tapping, walking with
 * keys or using a gamepad. StartBefore loads a room with one chest, StandBeside and WalkAway move
 * the player in and out of its reach while time runs, and the Driver plays short scripts of taps
 * and text checks. The remaining tests watch where the rewarded chest's button lies on the screen,
 * and that nothing drops after the run is over.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "engine/canvas/controls/button.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "run/chests/in_game_chest_behavior.h"
#include "run/chests/rewarded_chest_behavior.h"
#include "run/drops/drop.h"
#include "run/rooms/active_room.h"
#include "support/level_fixture.h"
#include "support/on_screen.h"
#include "support/pointer.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

// A chest a few steps ahead of the player, and an enemy too far off to interfere.
template <class Chest>
Chest& StartBefore(char symbol) {
    RoomMap room(20, ". . . . . . .");
    room[0] = "p . . . . . .";
    // Character 6 is the fourth of seven cells, the middle of the row. The cast at the end throws
    // if the symbol gave another kind of chest than the test asked for.
    room[14][6] = symbol;
    StartLevel({room});
    RunSeconds(0.5f);
    return dynamic_cast<Chest&>(*ActiveRoom::Chests().at(0));
}

void StandBeside(const Component& chest, float seconds) {
    Player().SetPosition(chest.GetTransform().Position() - kForward * 2.0f);
    RunSeconds(seconds);
}

void WalkAway(float seconds) {
    Player().SetPosition({0.0f, 0.0f, 3.0f});
    RunSeconds(seconds);
}

}  // namespace

TEST(Chests, TheStandardOneNeedsThreeUnbrokenSeconds) {
    auto& chest = StartBefore<InGameChestBehavior>('$');
    // Replaces the contents with a known 8 resources, so that a second opening would show up as
    // 16.
    chest.Init({DropData::OfCurrency(CurrencyType::BuildingResources, 8)});
    StandBeside(chest, 2.0f);
    // Two of the three seconds fill two thirds of the circle.
    EXPECT_NEAR(chest.fillCircleImage->FillAmount(), 0.66f, 0.03f);
    WalkAway(2.0f);
    // Had the first two seconds been kept, these 2.8 would open the chest. The further 0.4 bring
    // the unbroken stay to 3.2, past the limit.
    StandBeside(chest, 2.8f);
    EXPECT_FALSE(chest.IsOpened());

    RunSeconds(0.4f);
    EXPECT_TRUE(chest.IsOpened());
    WalkAway(0.5f);
    StandBeside(chest, 6.0f);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::BuildingResources), 8);
}

TEST(Chests, TheRewardedOneOpensOnceAndOnlyForAWatchedVideo) {
    auto& chest = StartBefore<RewardedChestBehavior>('?');
    // The joystick covers the screen, and passes the touch on.
    const auto tapButton = [&chest] {
        // Taps the button's place on the screen, so the touch takes the same way as a player's
        // instead of calling the handler.
        TapAt(Camera::Main()->WorldToScreenPoint(chest.rvButton->GetTransform().Position()));
    };
    Drive::Driver driver;
    // The player is still out of reach, so the tap must bring up neither the video nor the offer.
    tapButton();
    driver.Run("wait 0.5 \n expect no text \"GET REWARD\" \n expect no text \"OPEN\"");

    StandBeside(chest, 1.0f);
    tapButton();
    // Closing the video early earns nothing: the offer comes back and the chest stays shut.
    driver.Run("tap \"CLOSE\" \n wait 1 \n expect text \"OPEN\"");
    EXPECT_FALSE(chest.IsOpened());

    tapButton();
    // Extra clicks come both while the video is being opened and just after its reward is claimed.
    // Neither may start another video or pay a second time.
    chest.OnButtonClick();
    driver.Run("tap \"GET REWARD\" \n wait 0.1");
    chest.OnButtonClick();
    driver.Run("wait 3 \n expect no text \"GET REWARD\" \n expect no text \"OPEN\"");
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 100) << "the level's coins, credited at once";
}

TEST(Chests, TheRewardedOnesOfferKeepsOffThePlayersHealthFromEverySide) {
    auto& chest = StartBefore<RewardedChestBehavior>('?');
    const HealthbarBehaviour& bar = *Player().GetHealthbarBehaviour();
    // The chest is approached from the front, both sides, the back and a diagonal. The button and
    // the health bar are compared as screen rectangles, because what matters is whether they cover
    // each other in the camera's view.
    for (const Vector3 side : {-kForward * 2.0f, kRight * 2.2f, -kRight * 2.2f, kForward * 2.2f, kRight + kForward}) {
        SCOPED_TRACE(testing::Message() << side.x << ", " << side.z);
        Player().SetPosition(chest.GetTransform().Position() + side);
        RunSeconds(1.0f);
        const Rect button = OnScreen(RectOf(*chest.rvButton));
        EXPECT_FALSE(button.Overlaps(OnScreen(RectOf(bar))));
        // The health text has its own rectangle and is checked apart from the bar.
        EXPECT_FALSE(button.Overlaps(OnScreen(RectOf(*bar.healthText))));
    }
    // The player is still at the last position, so this taps the button wherever it has moved to.
    TapAt(Camera::Main()->WorldToScreenPoint(chest.rvButton->GetTransform().Position()));
    Drive::Driver().Run("tap \"GET REWARD\" \n wait 1");
    EXPECT_TRUE(chest.IsOpened()) << "it can still be pressed where it has gone";
}

TEST(Chests, TheRewardedOnesOfferStaysWholeOnTheScreenBesideEitherWall) {
    // The size is restored at the end for the tests that follow. The checks in between are
    // EXPECTs, which let the test run on to that point when they fail; an ASSERT would skip it.
    const Vector2Int saved(Screen::Width(), Screen::Height());
    for (const Vector2Int shape : {Vector2Int(1080, 1920), Vector2Int(1080, 2520)}) {
        Screen::SetSize(shape.x, shape.y);
        // Characters 0 and 12 are the first and last of the seven cells, next to the left and
        // right walls.
        for (const int column : {0, 12}) {
            SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << ", column " << column);
            RoomMap room(18, ". . . . . . .");
            room[0] = ". . . p . . .";
            room[17][column] = '?';
            StartLevel({room});
            const Component& chest = *ActiveRoom::Chests().at(0);
            // On its inner side, where the offer steps aside from the player's bar towards the wall.
            Player().SetPosition(chest.GetTransform().Position() + kRight * (column == 0 ? 2.2f : -2.2f));
            RunSeconds(1.5f);
            const Rect button = OnScreen(RectOf(*dynamic_cast<const RewardedChestBehavior&>(chest).rvButton));
            EXPECT_GE(button.x, 0.0f);
            EXPECT_LE(button.Max().x, static_cast<float>(Screen::Width()));
            EXPECT_FALSE(button.Overlaps(OnScreen(RectOf(*Player().GetHealthbarBehaviour()))));
        }
    }
    Screen::SetSize(saved.x, saved.y);
}

TEST(Chests, NothingComesOutOnceTheRunHasEnded) {
    auto& chest = StartBefore<RewardedChestBehavior>('?');
    // The run ends before the chest lets its contents go, as may happen when the player dies while
    // it opens.
    LevelController::OnPlayerDied();
    chest.DropResources();
    EXPECT_TRUE(Drop::ActiveObjects().empty());
}

TEST(Chests, AWalkWithTheKeysOpensTheStandardOne) {
    // Chosen before the level starts, so the level begins with the keyboard in use.
    Input::SetPreferredDevice(InputDevice::Keyboard);
    const auto& chest = StartBefore<InGameChestBehavior>('$');
    Drive::Driver().Run("key W 2 \n wait 3");
    EXPECT_TRUE(chest.IsOpened());
    // The player walked straight at the chest for two seconds and must still be in front of it.
    EXPECT_LT(Player().GetTransform().Position().z, chest.GetTransform().Position().z) << "it is in the way";
}

TEST(Chests, TheMouseAndTheGamepadTogetherOpenTheRewardedOneOnce) {
    Input::SetPreferredDevice(InputDevice::Keyboard);
    StartBefore<RewardedChestBehavior>('?');
    // The first video is closed unpaid, and the gamepad has to bring up the second. The last press
    // of A comes after the reward is claimed and must not open the chest again: the save has to
    // show 100 coins, not 200.
    Drive::Driver().Run(R"(
        key W 1.5
        tap "OPEN"
        tap "CLOSE"
        pad Up 0.1
        pad A 0.05
        tap "GET REWARD"
        pad A 0.05
        wait 3
        expect no text "GET REWARD"
        expect save currency:0 amount 100)");
}
