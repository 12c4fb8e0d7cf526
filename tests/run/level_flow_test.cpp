/*
 * Plays small levels through in simulated frames and checks what each step leaves behind in the
 * controllers, the saves and the pages. StartLevel brings a level up, KillAllEnemies opens the
 * gate, and LeaveRoom takes the player on to the next room or, from the last one, to the end of
 * the level. Much of the state is reached through static calls, so several tests look at what is
 * left over after a reset, a replay or a second start. Changes that take time are awaited with
 * RunUntil or a fixed number of frames or seconds.
 */
#include <gmock/gmock.h>

#include "economy/currencies/currency_controller.h"
#include "enemies/base_enemy_behavior.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "menu/city/city.h"
#include "player/character_behaviour.h"
#include "run/arrows/path_arrow_visualizer.h"
#include "run/experience/experience_controller.h"
#include "run/game_controller.h"
#include "run/levels/level_save.h"
#include "run/pages/leave_run.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game.h"
#include "run/pages/ui_game_over.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "run/rooms/nav_mesh_controller.h"
#include "run/tutorial/tutorial.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

// Long enough that nobody is in range of anybody at first.
RoomMap RoomEndingIn(const std::string& farRow) {
    RoomMap room(16, ". . . . . . .");
    // The first row of a map is the far end of the room, away from where the player comes in.
    room[0] = farRow;
    return room;
}

const RoomMap kRoom = RoomEndingIn("p . . . . . .");

void Die() {
    // Damage of the full maximum kills at whatever health is left.
    Player().TakeDamage(Player().MaxHealth());
    // A failed ASSERT leaves this helper but not the test that called it, which goes on from here.
    ASSERT_TRUE(RunUntil(&UIController::IsDisplayed<UIGameOver>));
    EXPECT_FALSE(GameController::IsGameActive());
}

}  // namespace

TEST(LevelFlow, RoomsFollowOneAnotherUntilTheLevelIsCompleteOnce) {
    StartLevel({kRoom, RoomEndingIn("p . . . . . b")});
    Player().TakeDamage(5.0f);
    // A step and a half short of the gate, with the enemies still alive.
    Player().SetPosition(ActiveRoom::ExitPoints()[0]->GetTransform().Position() - kForward * 1.5f);
    RunFrames(5);
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0) << "the gate is shut";

    KillAllEnemies();
    LeaveRoom();
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    EXPECT_EQ(ActiveRoom::GetAliveEnemies().size(), 2U);
    // The exits of the room before are gone from the list, not added to.
    EXPECT_EQ(ActiveRoom::ExitPoints().size(), 1U);
    EXPECT_NEAR(Player().GetTransform().Position().z, 3.0f, 0.1f);
    EXPECT_FALSE(Player().FullHealth()) << "wounds are carried into the next room";

    KillAllEnemies();
    LeaveRoom();
    // The level is already complete. A second exit and a late death must change nothing: the index
    // goes from 1 to 2 and no further, the 100 points are given once, and the page for a lost run
    // stays away.
    LevelController::OnPlayerExitLevel();
    LevelController::OnPlayerDied();
    RunSeconds(1.0f);
    EXPECT_TRUE(UIController::IsDisplayed<UIComplete>());
    EXPECT_FALSE(UIController::IsDisplayed<UIGameOver>());
    EXPECT_EQ(LevelSave::Get().LevelIndex, 2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 100);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 0) << "the page pays them";
    EXPECT_EQ(Preferences::GetInt("isFirstTime"), 1);
}

TEST(LevelFlow, TheLastLevelOfAWorldIsPlayedAgain) {
    StartLevel({kRoom}, {.levelIndex = 7});
    KillAllEnemies();
    LeaveRoom();
    // Index 7 is the last of world 0, so a win moves neither the level nor the world.
    EXPECT_EQ(LevelSave::Get().LevelIndex, 7);
    EXPECT_EQ(LevelSave::Get().WorldIndex, 0);
}

TEST(LevelFlow, ReviveKeepsTheRoomAndReplayStartsOver) {
    StartLevel({kRoom, kRoom});
    KillAllEnemies();
    LeaveRoom();
    // Well away from the entrance, so that the check of z below shows the revived player being put
    // back there.
    Player().SetPosition({2.0f, 0.0f, 8.0f});
    Die();

    GameController::OnRevive();
    ASSERT_TRUE(RunUntil(&UIController::IsDisplayed<UIGame>));
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    EXPECT_TRUE(Player().FullHealth() && Player().IsInvulnerable());
    EXPECT_NEAR(Player().GetTransform().Position().z, 3.0f, 0.1f);
    // The second death needs its damage to land, so the invulnerability has to run out first.
    ASSERT_TRUE(RunUntil([] { return !Player().IsInvulnerable(); }));
    Die();

    const int loads = Scene::LoadCount();
    GameController::OnReplayLevel();
    // The load count rules out the old scene, and the active game makes sure that the new level
    // has begun.
    ASSERT_TRUE(RunUntil([&] { return Scene::LoadCount() > loads && GameController::IsGameActive(); }));
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);
    EXPECT_EQ(LevelSave::Get().LevelIndex, 1);
    // The replayed level must also be playable: its enemies die and its gate lets the player out.
    KillAllEnemies();
    LeaveRoom();
}

// A level left holds nothing of its rooms, and one started after it in the same process frames its own room.
TEST(LevelFlow, ALevelStartedAfterAnotherHoldsOnlyItsOwnRooms) {
    StartLevel({kRoom});
    LeaveRun(0.0f);
    ASSERT_TRUE(RunUntil([] { return Scene::ActiveName() == "Menu"; }));
    EXPECT_EQ(ActiveRoom::GetRoomData(), nullptr);
    EXPECT_EQ(ActiveRoom::GetLevelData(), nullptr);

    RoomMap wide(16, ". . . . . . . . . . .");
    wide[0] = "p . . . . . . . . . .";
    // Eleven columns, then seven, and the wide level is not left in between. Data kept from it
    // would show up in the pointers compared below, which must lead into the current level itself.
    StartLevel({wide});
    StartLevel({kRoom, kRoom});
    RunFrames(3);
    EXPECT_EQ(ActiveRoom::GetRoomData(), &LevelController::CurrentLevelData()->rooms.at(0));
    EXPECT_EQ(ActiveRoom::GetLevelData(), LevelController::CurrentLevelData());
}

TEST(LevelFlow, ASpecialRewardGoesToAnEliteAndCoinsToEveryone) {
    RoomMap room = RoomEndingIn("p . . p . . .");
    // The mark for an elite takes the place of the space after its letter, so the row keeps its
    // seven columns.
    room[1] = ". . . . . b!.";
    StartLevel({room}, {.dropData = R"([{"Amount": 100}, {"DropType": "Heal", "Amount": 7}])"});
    using testing::ElementsAre;
    const auto worth = [](int amount) { return testing::Field(&DropData::Amount, amount); };
    // 100 coins over three enemies are 33, 33 and 34. The elite is the last of them, so it has the
    // remainder and, as a second drop, the 7 that is not shared out.
    EXPECT_THAT(Enemy(0).Drops(), ElementsAre(worth(33)));
    EXPECT_THAT(Enemy(2).Drops(), ElementsAre(worth(34), worth(7)));
}

TEST(LevelFlow, TheSuggestionSurvivesTwoCharactersThatNeedTheSameExperience) {
    StartLevel({kRoom}, {.otherFields = R"("xpAmount": 100, "hasCharacterSuggestion": true)"});
    // With one entry left in the table both characters need the same experience, so the span
    // between them is zero. Progress must then be a full 1 and not the result of a division by
    // that span. The suggestion is worked out again after the cut.
    GameSettings::GetSettings()->experienceDatabase->experienceData.resize(1);
    LevelController::InitCharacterSuggestion();
    ASSERT_TRUE(LevelController::NeedCharacterSugession());
    EXPECT_EQ(LevelController::GetCharacterSuggestion().currentProgress, 1.0f);

    GameController::OnLevelExit();
    EXPECT_FALSE(LevelController::NeedCharacterSugession());
}

TEST(LevelFlow, TheTutorialShowsTheWayAndForbidsPausingUntilItsRoomIsLeft) {
    StartLevel({kRoom, kRoom}, {.levelIndex = 0, .otherFields = R"("specialBehaviours": ["FirstLevel"])"});
    const Object& pauseButton = UIController::GetPage<UIGame>()->pauseButton->GetObject();
    RunFrames(5);
    EXPECT_FALSE(pauseButton.IsActiveSelf());
    EXPECT_EQ(Scene::FindComponents<Pellrin::ArrowUnit>().size(), 14U) << "one every 2 units, from the first moment";

    KillAllEnemies();
    // Clearing the room is not enough; the tutorial ends when the player walks out. The second
    // room keeps the level going, so the pause button is still there to be checked.
    EXPECT_FALSE(TutorialBaseSave::Of(TutorialID::FirstLevel).isFinished);
    LeaveRoom();
    EXPECT_TRUE(TutorialBaseSave::Of(TutorialID::FirstLevel).isFinished);
    EXPECT_TRUE(pauseButton.IsActiveSelf());
}

TEST(LevelFlow, TheTrailFadesFromThePlayersEndAndIsLaidAgainAfterFourSeconds) {
    StartLevel({kRoom}, {.levelIndex = 0, .otherFields = R"("specialBehaviours": ["FirstLevel"])"});
    RunFrames(5);
    const auto arrows = [] { return Scene::FindComponents<Pellrin::ArrowUnit>(); };
    const auto distance = [](const Pellrin::ArrowUnit* arrow) {
        return Distance(arrow->GetTransform().Position(), Player().GetTransform().Position());
    };
    const auto byDistance = [&](const auto* a, const auto* b) { return distance(a) < distance(b); };
    const auto trail = arrows();
    // With a single arrow the nearest and the farthest would be the same, and the checks below
    // would contradict each other.
    ASSERT_GE(trail.size(), 2U);
    // A Ref turns false once its object is destroyed, which is what the checks ask; a bare pointer
    // could not tell.
    const Ref nearest = *std::ranges::min_element(trail, byDistance);
    const Ref farthest = *std::ranges::max_element(trail, byDistance);

    // Each arrow shows for 0.3 s, waits for its share of the 2 s and fades over 0.5 s.
    RunSeconds(1.2f);
    // The nearest has hardly any wait, so it is gone after about 0.3 + 0.5 = 0.8 s. The farthest
    // begins to fade only near 0.3 + 2 = 2.3 s.
    EXPECT_FALSE(nearest) << "gone";
    EXPECT_TRUE(farthest) << "still waiting";
    RunSeconds(1.8f);
    EXPECT_TRUE(arrows().empty()) << "the whole trail within 0.3 + 2 + 0.5 s";
    // This brings the time to 4.2 s, just past the four seconds.
    RunSeconds(1.2f);
    EXPECT_EQ(arrows().size(), trail.size()) << "laid again";
}

TEST(LevelFlow, TheActiveWorldsCityLoadsIntoASceneWithoutAHolder) {
    StartLevel({kRoom});
    LevelController::LoadPedestal(false);
    const Transform& city = LevelController::CityBehavior()->GetTransform();
    EXPECT_EQ(city.Parent()->ObjectName(), "Cities Manager");
    EXPECT_EQ(city.Position(), GameSettings::GetSettings()->cityPosition);
}

TEST(NavMeshController, TellsThoseWhoWaitOnceAndForgetsThemAtAReset) {
    StartLevel({kRoom});
    int calls = 0;
    const NavMeshCallback agent(Unowned([&calls] { ++calls; }));
    // The mesh of the started level is ready, so the callback runs at once.
    NavMeshController::InvokeOrSubscribe(agent);
    EXPECT_EQ(calls, 1);

    NavMeshController::Reset();
    // Subscribed before and again after a reset. If the reset kept its subscribers, the count
    // would end at 3 and not 2.
    NavMeshController::InvokeOrSubscribe(agent);
    NavMeshController::Reset();
    NavMeshController::InvokeOrSubscribe(agent);
    NavMeshController::RecalculateNavMesh();
    // A rebuild is already under way, so this request is dropped together with its callback.
    NavMeshController::RecalculateNavMesh([] { ADD_FAILURE() << "a second rebuild ran"; });
    // The rebuild takes some frames, so nobody has been told yet.
    EXPECT_EQ(calls, 1);
    RunFrames(10);
    EXPECT_EQ(calls, 2);
}
