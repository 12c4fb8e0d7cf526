/*
 * Checks the pages of a run as a player meets them: the game page with its markers, hint and pause
 * menu, the page for a won level and the one for a lost run. Win and Die play a quiet room up to
 * the page wanted and return it. From there a test calls the page's handlers directly, or lets
 * Script tap buttons by their text. Many tests press twice or in an awkward order, since each
 * payment, revival or scene load may happen once only. Coins, load counts and the time scale show
 * the outcome.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "economy/currencies/currency_controller.h"
#include "economy/energy/energy_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "platform/audio/audio_controller.h"
#include "platform/audio/music_source.h"
#include "platform/controls/control.h"
#include "platform/controls/joystick.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "player/weapons/weapons_controller.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/levels_database.h"
#include "run/pages/dropped_card_panel.h"
#include "run/pages/reward_system.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game.h"
#include "run/pages/ui_game_over.h"
#include "run/pages/ui_room_indicator.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "support/log_capture.h"
#include "support/on_screen.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

RoomMap QuietRoom() {
    // One enemy at the far end, because a room without any is refused when the level is read.
    RoomMap room(16, ". . . . . . .");
    room[0] = "p . . . . . .";
    return room;
}

void Script(std::string_view lines) {
    Drive::Driver().Run(lines);
}

int Coins() {
    return CurrencyController::Get(CurrencyType::Coins);
}

UIComplete& Win(const TestLevel& level = {}, bool isFirstWin = false) {
    StartLevel({QuietRoom()}, level);
    // Unless this is marked as played, the page treats the win as the first one, with a free
    // collect and no other button. It has to be done before the room is left, since that brings
    // the page up.
    if (!isFirstWin) TutorialManager::MarkAsPlayed(TutorialManager::TUTORIAL_LEVEL_COMPLETE_BUTTON);
    KillAllEnemies();
    LeaveRoom();
    // The page may still be on its way in when it is returned, so the tests wait before they rely
    // on what it shows.
    return *UIController::GetPage<UIComplete>();
}

UIGameOver& Die() {
    Player().TakeDamage(Player().MaxHealth());
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
    EXPECT_TRUE(RunUntil(&UIController::IsDisplayed<UIGameOver>));
    return *UIController::GetPage<UIGameOver>();
}

}  // namespace

TEST(UIGame, MarkersFillTwoRowsAndTheIndexWrapsRound) {
    StartLevel(std::vector(7, QuietRoom()));
    UIGame& page = *UIController::GetPage<UIGame>();
    // The first row takes five markers and the second the rest, 2 of 7.
    EXPECT_EQ(page.roomsHolder->ChildCount(), 5);
    EXPECT_EQ(page.roomsHolder1->ChildCount(), 2);
    const auto isReached = [](const Transform& marker) {
        return marker.GetComponent<UIRoomIndicator>()->roomCompleteIndicator->IsActiveSelf();
    };

    // Index 5 is the first marker of the second row. Index 7 of seven rooms wraps to 0, so the
    // enlarged marker moves back to the start of the first row, while the one at 5 stays reached
    // and shrinks to 0.8.
    page.UpdateReachedRoomUI(5);
    page.UpdateReachedRoomUI(7);
    EXPECT_TRUE(isReached(page.roomsHolder1->Child(0)));
    EXPECT_FALSE(isReached(page.roomsHolder1->Child(1)));
    EXPECT_EQ(page.roomsHolder->Child(0).LocalScale().x, 1.0f);
    EXPECT_EQ(page.roomsHolder1->Child(0).LocalScale().x, 0.8f);

    // Setting up again replaces the markers: two rooms fit in the first row and the second is
    // emptied.
    page.InitRoomsUI(std::vector<RoomData>(2));
    EXPECT_EQ(page.roomsHolder1->ChildCount(), 0);
}

// The three shapes of phone screen: tall, taller and wide. A level is started once in a test's process.
class UIGameAtEveryShape : public testing::TestWithParam<Vector2Int> {
protected:
    // The size is set before the body of the test starts a level, so the page is built for this
    // shape.
    void SetUp() override { Screen::SetSize(GetParam().x, GetParam().y); }
};

INSTANTIATE_TEST_SUITE_P(Shapes, UIGameAtEveryShape,
                         testing::Values(Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960)));

// Each level's markers stand in one line along the top, whole, apart, and clear of the counter and the pause button:
// those of the longest level that ships.
TEST_P(UIGameAtEveryShape, TheMarkersOfTheLongestLevelStandInOneLine) {
    std::size_t most = 0;
    {
        StartMenu();
        const LevelsDatabase& levels = LevelController::GetLevelsDatabase();
        for (int world = 0; world < levels.GetWorldsAmount(); ++world) {
            for (const auto& level : levels.GetWorld(world).levels) most = std::max(most, level->rooms.size());
        }
    }
    // The first row holds five, so with fewer than six the second row would stay empty and the
    // join between the rows would go untested.
    ASSERT_GE(most, 6u);
    StartLevel(std::vector(most, QuietRoom()));
    const UIGame& page = *UIController::GetPage<UIGame>();
    RunFrames(2);

    const auto onScreen = [](const Transform& piece) {
        // Corners 0 and 2 lie opposite each other, which is all that a rectangle needs.
        const auto corners = RectOf(piece.GetObject()).WorldCorners();
        return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    };
    std::vector<Rect> markers;
    // First row, then second, so that markers next to each other in the list are also next to each
    // other on the screen, across the join as well.
    for (const RectTransform* row : {page.roomsHolder.Get(), page.roomsHolder1.Get()}) {
        for (const Transform* marker : row->Children()) markers.push_back(onScreen(*marker));
    }
    ASSERT_EQ(markers.size(), most);
    const Rect whole = Rect::FromCorners(Vector2(0.0f), Vector2(GetParam()));
    // The parent of the text, so that the whole counter is kept clear and not just its digits.
    const std::vector<Rect> neighbours{onScreen(*page.coinsText->GetTransform().Parent()),
                                       onScreen(page.pauseButton->GetTransform())};
    for (std::size_t index = 0; index < markers.size(); ++index) {
        const Rect& marker = markers[index];
        EXPECT_NEAR(marker.Center().y, markers[0].Center().y, 1.0f) << index;
        EXPECT_TRUE(whole.Contains(marker.Min()) && whole.Contains(marker.Max())) << index;
        if (index > 0) {
            // Markers may touch; half a pixel is allowed for rounding.
            EXPECT_GE(marker.x, markers[index - 1].Max().x - 0.5f) << index;
        }
        for (const Rect& neighbour : neighbours) EXPECT_FALSE(marker.Overlaps(neighbour)) << index;
    }
}

// Through the whole of its figure, the hint's ring and hand stay off the player and its health bar.
TEST_P(UIGameAtEveryShape, TheFirstMoveHintLeavesThePlayerInSight) {
    // Chosen before the level starts, so that the page comes up with the joystick and its hint.
    Control::ChangeInputType(InputType::UIJoystick);
    StartLevel({QuietRoom()});
    const Joystick& joystick = *UIController::GetPage<UIGame>()->GetJoystick();
    // Without a visible hint the overlap checks would pass and prove nothing.
    ASSERT_TRUE(joystick.tutorialPointer->IsActiveInHierarchy());

    const Camera& camera = *Camera::Main();
    const Vector3 feet = Player().GetTransform().Position();
    Rect player = OnScreen(RectOf(*Player().GetHealthbarBehaviour()));
    // The bar's rectangle is stretched to take in the body: half a unit to either side of the feet
    // and two units up.
    for (const Vector3 point : {feet + kRight * 0.5f, feet - kRight * 0.5f, feet + kUp * 2.0f}) {
        const Vector2 seen(camera.WorldToScreenPoint(point));
        player = Rect::FromCorners(glm::min(player.Min(), seen), glm::max(player.Max(), seen));
    }
    const Image* hand = joystick.tutorialPointer->GetTransform().Child(0).GetComponent<Image>();
    // 56 looks, three frames apart, cover 168 frames.
    for (int frame = 0; frame < 56; ++frame) {
        RunFrames(3);  // the hand's whole figure
        for (const Image* piece : {static_cast<const Image*>(joystick.backgroundImage.Get()), hand}) {
            const auto corners = RectOf(*piece).WorldCorners();
            EXPECT_FALSE(Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2])).Overlaps(player)) << frame;
        }
    }
}

TEST(UIGame, AQuickSecondPauseKeepsItsMenuAndExitIsFinal) {
    StartLevel({QuietRoom()});
    UIGame& page = *UIController::GetPage<UIGame>();
    page.OnPauseButtonClicked();
    page.OnPauseResumeButtonClicked();
    EXPECT_EQ(Time::Scale(), 1.0f);
    // The second pause comes while the menu of the first may still be closing. That closing must
    // not take the new menu away, which is why the text is looked for a whole second later.
    page.OnPauseButtonClicked();
    Script("wait 1 \n expect text \"RESUME\"");

    const int loads = Scene::LoadCount();
    page.OnPauseExitButtonClicked();
    RunSeconds(0.4f);
    // The exit has begun and is not to be undone: a second press must not load twice, and resuming
    // must not set time going. The way out also has to finish while the time scale is 0.
    page.OnPauseExitButtonClicked();
    page.OnPauseResumeButtonClicked();
    EXPECT_EQ(Time::Scale(), 0.0f);
    RunSeconds(0.4f);
    EXPECT_EQ(Scene::ActiveName(), "Menu");
    EXPECT_EQ(Scene::LoadCount(), loads + 1);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST(UIGame, TheMusicFollowsTheSettingThroughTheFanfare) {
    StartMenu();
    AudioController::SetVolume(AudioType::Music, 0.0f);
    Win();
    const AudioSource& music = UIController::GetPage<UIGame>()->BgGame->GetAudioSource();
    // Playing but silent: this rules out a volume of zero that comes from the music having
    // stopped.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(RunUntil([&] { return music.Volume() > 0.0f; }, 3.0f));
}

TEST(UIComplete, OnlyTheFirstWayOutPays) {
    UIComplete& page = Win();
    RunSeconds(2.0f);
    // Collect opens a video, and both presses of continue come before it is finished. Whichever of
    // them pays, the sum must be the level's 100 coins once.
    page.collectButton->onClick();
    page.continueButton->onClick();
    page.continueButton->onClick();
    Script("tap \"GET REWARD\" \n expect scene Menu");
    EXPECT_EQ(Coins(), 100);
}

TEST(UIComplete, CollectPaysTheMultiplierOfTheMomentOfThePress) {
    Win();
    Script("tap \"COLLECT\" \n tap \"CLOSE\" \n wait 0.1");
    EXPECT_EQ(Coins(), 0);
    // Waiting for 200 before 500 makes sure that the multiplier is moving again after the closed
    // video and that 500 has only just been reached.
    ASSERT_TRUE(RunUntil([] { return rewardSystem::instance->Reward() == 200; }));
    ASSERT_TRUE(RunUntil([] { return rewardSystem::instance->Reward() == 500; }));
    // The multiplier would move on during the 0.4 s and the video, but the amount was fixed at the
    // press: 100 times 5.
    Script("tap \"COLLECT\" \n wait 0.4 \n tap \"GET REWARD\" \n expect scene Menu");
    EXPECT_EQ(Coins(), 500);
}

TEST(UIComplete, TheFirstCollectIsFreeAndBeforeAnyZonePaysThePlainReward) {
    UIComplete& page = Win({}, true);
    RunSeconds(3.0f);
    EXPECT_FALSE(page.continueButton->GetObject().IsActiveSelf());
    // New data puts the multiplier back to none, so the 70 is paid as it is, and the second press
    // adds nothing.
    rewardSystem::instance->InitData(70);
    page.collectButton->onClick();
    page.collectButton->onClick();
    Script("expect scene Menu \n expect no text \"GET REWARD\"");
    EXPECT_EQ(Coins(), 70);
}

TEST(UIComplete, AZonesNameIsItsMultiplierAndFractionsAreDropped) {
    Win();
    RunSeconds(1.1f);
    Object& zone = *Scene::FindObject("5");
    const auto rewardFor = [&zone](int coins, std::string name) {
        rewardSystem::instance->InitData(coins);
        zone.SetName(std::move(name));
        rewardSystem::instance->OnTriggerEnter(*zone.GetComponent<Collider>());
        return rewardSystem::instance->Reward();
    };
    // 15 * 1.5 is 22.5 and the half is dropped.
    EXPECT_EQ(rewardFor(15, "1.5"), 22);
    // In double precision 2.3 * 100 falls just short of 230, so cutting off that product would
    // give 229.
    EXPECT_EQ(rewardFor(100, "2.3"), 230);
    const LogCapture log;
    // A name that is not wholly a number is reported, and the plain reward stands.
    EXPECT_EQ(rewardFor(15, "2x"), 15);
    EXPECT_TRUE(log.Has("Invalid multiplier name: 2x"));
}

TEST(UIComplete, ShowsOneCellAWeaponAndGivesEnergyAfterTheFirstWorld) {
    StartMenu();
    // Read before the level is won, to have something to compare the gain of 5 with.
    const int energy = EnergyManager::Instance()->CurrentEnergy();
    Win({.worldIndex = 2, .dropData = R"([{"Amount": 100},
            {"DropType": "WeaponCard", "Weapon": "data/weapons/shotgun", "Amount": 10}])"});
    Script("tap \"EQUIP\" \n expect text \"EQUIPPED\"");
    // Ten cards of one weapon share a single panel.
    EXPECT_EQ(Scene::FindComponents<DroppedCardPanel>().size(), 1U);
    EXPECT_EQ(WeaponsController::GetCurrentWeapon()->ID(), "shotgun");
    EXPECT_EQ(EnergyManager::Instance()->CurrentEnergy(), energy + 5);
}

TEST(UIGameOver, TheCountdownOutlastsAClosedVideoAndStartsAfreshAtTheNextDeath) {
    StartLevel({QuietRoom()});
    UIGameOver& page = Die();
    RunSeconds(2.3f);
    // After 2.3 of 5 seconds 2.7 are left: shown rounded up as 3, and as 2.7 / 5 = 0.54 of the
    // bar.
    EXPECT_EQ(page.timerText->GetText(), "3");
    EXPECT_NEAR(page.fillBar->FillAmount(), 0.54f, 0.01f);
    // Closing the video early revives nobody and leaves the page in place.
    Script("tap \"REVIVE\" \n tap \"CLOSE\" \n wait 0.2");
    EXPECT_FALSE(GameController::IsGameActive());

    Script("tap \"REVIVE\" \n wait 10 \n tap \"GET REWARD\" \n wait 0.1");
    const int loads = Scene::LoadCount();
    // The reward is earned by now, so neither a replay nor an exit may load a scene over the
    // revival.
    page.Replay();
    page.OnPauseExitButtonClicked();
    // The invulnerability must be over as well, or the next Die() could not kill.
    ASSERT_TRUE(RunUntil([] { return Player().FullHealth() && !Player().IsInvulnerable(); }))
        << "a video that outlasts the countdown still revives";
    EXPECT_EQ(Scene::LoadCount(), loads);

    Die();
    EXPECT_EQ(page.timerText->GetText(), "5");
    Script("expect text \"REVIVE?\" \n tap \"HOME\" \n expect scene Menu");
}
