/*
 * Builds levels, worlds and tables from small texts and checks the rules that the run's data has
 * to keep. Rooms are drawn as RoomMap rows and go through ReadTestLevel when the data alone is
 * wanted, or through StartLevel when the controller must hold the level as its current one. Reward
 * tests pass that level to DistributeRewardBetweenRooms and compare the lists amount by amount.
 * Where a test reads the game's own settings or database, StartMenu comes first.
 */
#include <gmock/gmock.h>

#include "player/weapons/weapon_data.h"
#include "run/balance/balance_controller.h"
#include "run/experience/experience_controller.h"
#include "run/levels/level_editor.h"
#include "run/levels/level_rewards.h"
#include "support/level_fixture.h"
#include "support/log_capture.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

const RoomMap kOneBandit{". p . .", ". . . .", ". . . .", ". . . ."};

// Matches a drop by its amount alone; its kind is not looked at.
auto Worth(int amount) {
    return Field(&DropData::Amount, amount);
}

}  // namespace

TEST(LevelData, RefusesLevelsThatCannotBeFinishedOrLoseARewardAndNamesTheReason) {
    const auto isRefused = [](const std::vector<RoomMap>& rooms, const TestLevel& level, const char* reason) {
        EXPECT_THAT([&] { ReadTestLevel(rooms, level); }, ThrowsMessage<RecordError>(HasSubstr(reason)));
    };
    isRefused({}, {}, "at least one room");
    // One enemy in the level is not enough: the second room has none.
    isRefused({kOneBandit, RoomMap(4, ". . . .")}, {}, "an enemy");
    // A p in each of the four rows makes four enemies, too many for FirstLevel.
    isRefused({RoomMap(4, ". p . .")}, {.otherFields = R"("specialBehaviours": ["FirstLevel"])"}, "exactly one enemy");
    isRefused({kOneBandit}, {.dropData = R"([{"CurrencyType": "BuildingResources", "Amount": 5}])"}, "coins");
    // An entry that names no type counts as coins, so this list meets the coin rule and is refused
    // for the card.
    isRefused({kOneBandit}, {.dropData = R"([{"Amount": 5}, {"DropType": "WeaponCard", "Amount": 1}])"}, "a Weapon");
    isRefused({kOneBandit}, {.dropData = R"([{"Amount": 5}, {"Amount": 5}, {"DropType": "Heal"}])"}, "at most two");

    EXPECT_THROW(FromJson<LevelsDatabase>(R"({"worlds": []})"), RecordError);
    EXPECT_THROW(FromJson<WorldData>(R"({"levels": [], "legend": "levels/desert/legend"})"), RecordError);
}

TEST(LevelsDatabase, GivesALevelForAnyIndex) {
    StartMenu();
    const LevelsDatabase& database = LevelController::GetLevelsDatabase();
    const int worlds = database.GetWorldsAmount();
    // Addresses are compared, so it must be the very same world and not an equal one. With three
    // worlds, index 4 wraps to 1.
    EXPECT_EQ(&database.GetWorld(worlds + 1), &database.GetWorld(1));
    EXPECT_EQ(&database.GetWorld(-3), &database.GetWorld(0));
    EXPECT_NE(database.GetLevel(0, 99).world, nullptr);
    // The index is that of the level being played: 6 is followed by 7, and 7 is the last of world
    // 0.
    EXPECT_TRUE(database.DoesNextLevelExist(0, 6));
    EXPECT_FALSE(database.DoesNextLevelExist(0, 7));
}

TEST(LevelEditorItem, MirrorsItselfAboutItsParent) {
    Transform& room = Object::Create("Room").GetTransform();
    // The room stands away from the origin, so a mirror about the world's zero would give other
    // numbers than one about the parent.
    room.SetPosition({100.0f, 0.0f, 100.0f});
    const ObjectTemplate crate("Crate", [](Transform* parent) -> Object& { return Object::Create("Crate", parent); });
    auto& item = crate.Instantiate(&room).AddComponent<LevelEditorItem>();
    item.hash = 7;
    item.prefab = crate;
    item.GetTransform().SetLocalPosition({2.0f, 1.0f, 3.0f});

    // The item is at 102, 1, 103 in the world. MirrorX gives 98 for x, and MirrorZ on that copy
    // gives 97 for z. Each call adds an item and leaves the one it was called on, hence three
    // children below.
    const LevelEditorItem& opposite = item.MirrorX().MirrorZ();
    EXPECT_EQ(opposite.GetTransform().Position(), Vector3(98.0f, 1.0f, 97.0f));
    EXPECT_EQ(opposite.hash, 7);
    EXPECT_EQ(room.ChildCount(), 3);
}

TEST(GameSettings, SkipsADuplicateLevelTypeAndReportsAMissingOne) {
    StartMenu();
    GameSettings settings = *GameSettings::GetSettings();
    // Two entries of one type and none of another bring out both messages in a single Init. The
    // first of the two is the one that stays in use.
    settings.levelTypes.assign(2, {LevelType::Boss, {}});
    const LogCapture log;
    settings.Init();
    EXPECT_EQ(settings.GetLevelSettings(LevelType::Boss), settings.levelTypes.data());
    EXPECT_EQ(settings.GetLevelSettings(LevelType::Default), nullptr);
    EXPECT_THAT(log.errors,
                ElementsAre("[Levels]: Duplicate is found - Boss", "[Levels]: Level with type 'Default' is missing"));
}

TEST(LevelRewards, PartsAlwaysAddUp) {
    // Each part is the whole quotient and the last one also takes the remainder: 10 / 3 is 3, and
    // 3 + 1 is left for the end.
    EXPECT_THAT(LevelController::SplitIntEqually(10, 3), ElementsAre(3, 3, 4));
    EXPECT_THAT(LevelController::SplitIntEqually(2, 3), ElementsAre(0, 0, 2));
    // At this size a float holds only multiples of 4, so the total would already turn into
    // 33'554'440 if the split went through one.
    EXPECT_THAT(LevelController::SplitIntEqually(33'554'439, 2), ElementsAre(16'777'219, 16'777'220));
    EXPECT_THAT(LevelController::SplitIntEqually(10, 0), IsEmpty());
}

TEST(LevelRewards, CoinsAreSpreadAndCardsOfALockedWeaponWaitInTheLastRoom) {
    const auto withCardsOf = [](const std::string& weapon) {
        const std::string cards =
            R"({"DropType": "WeaponCard", "Amount": 3, "Weapon": "data/weapons/)" + weapon + "\"}";
        return TestLevel{.dropData = R"([{"Amount": 100}, )" + cards + "]"};
    };
    const std::vector<RoomMap> rooms(3, kOneBandit);
    StartLevel(rooms, withCardsOf("shotgun"));

    const LevelData& locked = *LevelController::CurrentLevelData();
    const std::vector<RoomRewards> rewards = DistributeRewardBetweenRooms(locked);
    // 100 coins over three rooms are 33, 33 and 34, and the single enemy of each room carries the
    // whole share.
    EXPECT_THAT(rewards[0].enemies, ElementsAre(Worth(33)));
    EXPECT_THAT(rewards[2].enemies, ElementsAre(Worth(34), Worth(3)));
    // The three cards are one drop of amount 3 in the room, but three separate entries here.
    EXPECT_EQ(locked.GetCardsReward().size(), 3U);

    const LevelData owned = ReadTestLevel(rooms, withCardsOf("minigun"));
    EXPECT_THAT(DistributeRewardBetweenRooms(owned)[2].enemies, ElementsAre(Worth(34)));
    EXPECT_THAT(owned.GetCardsReward(), IsEmpty());
}

TEST(LevelRewards, EachChestHasItsOwnListAndOneWithoutACurrencyEntryGetsNothing) {
    const RoomMap chests{"? ? $ p", ". . . .", ". . . .", ". . . ."};
    const LevelData level = ReadTestLevel({chests, kOneBandit, chests});
    const std::vector<RoomRewards> rewards = DistributeRewardBetweenRooms(level);
    EXPECT_THAT(rewards[1].chests, IsEmpty());
    // A chest that gets nothing keeps its place with an empty list, so the lists still match the
    // chests in number.
    EXPECT_THAT(rewards[2].chests, ElementsAre(ElementsAre(Worth(100)), IsEmpty(), IsEmpty()));
    EXPECT_EQ(level.GetChestsAmount(false), 2);
}

TEST(Balance, TheGapRoundsHalvesToEvenAndPicksTheLowestThresholdAboveIt) {
    // The differences are 6, 9, 3, 15 and -9. At 6 to an upgrade they make 1, 1.5, 0.5, 2.5 and
    // -1.5, and a half goes to the even neighbour: 1.5 and 2.5 both become 2.
    for (const auto [required, gap] : {std::pair(37, 1), {40, 2}, {34, 0}, {46, 2}, {22, -2}}) {
        EXPECT_EQ(BalanceController::UpgradesBetween(required, 31), gap) << required;
    }
    const std::vector<DifficultySettings> presets{{.note = "hard", .upgradeDifference = 3},
                                                  {.note = "easy", .upgradeDifference = -1},
                                                  {.note = "even", .upgradeDifference = 1},
                                                  {.note = "twin", .upgradeDifference = 1}};
    // The threshold must lie strictly above the gap, so -1 passes over easy and takes 1. Of two
    // equal thresholds the earlier entry wins, and a gap above them all, such as 9, gets the
    // highest.
    for (const auto [gap, note] : {std::pair(-2, "easy"), {-1, "even"}, {0, "even"}, {1, "hard"}, {9, "hard"}}) {
        EXPECT_EQ(BalanceController::PickPreset(presets, gap).note, note) << gap;
    }
}

TEST(Experience, OneGainRaisesOneLevelAtMostAndTheTableIsNoLimit) {
    StartMenu();
    auto table = FromJson<ExperienceDatabase>(
        R"({"experienceData": [{}, {"experienceRequired": 100}, {"experienceRequired": 250}]})");
    Object::Create("Controller").AddComponent<ExperienceController>().Init(table);
    // The totals run 99, 399, 399, 400, 401. 399 is already past 250, yet the gain of 300 lifts
    // one level only, and a gain of 0 lifts none. Level 4 lies beyond the three entries of the
    // table.
    for (const auto [gain, level] : {std::pair(99, 1), {300, 2}, {0, 2}, {1, 3}, {1, 4}}) {
        ExperienceController::GainExperience(gain);
        EXPECT_EQ(ExperienceController::CurrentLevel(), level);
    }
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 401);
}

TEST(Experience, EachLevelOfTheGameEarnsExactlyTheNextEntry) {
    StartMenu();
    const ExperienceDatabase& table = *GameSettings::GetSettings()->experienceDatabase;
    int points = 0;
    int level = 1;
    for (const WorldData* world : LevelController::GetLevelsDatabase().worlds) {
        for (const LevelData* played : world->levels) {
            points += played->xpAmount;
            // Entries hold running totals, and the level is raised before the lookup, so the first
            // level played is held against the entry for level 2. Changing one xpAmount therefore
            // shifts every entry after it.
            EXPECT_EQ(table.GetDataForLevel(++level).experienceRequired, points) << level;
        }
    }
}
