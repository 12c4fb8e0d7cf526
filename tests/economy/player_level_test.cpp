/*
 * Checks how experience turns into levels, points and chips, and how progress is saved and the
 * reward track read. UseLevels writes a small table straight into the shared level data and
 * returns its progress record, while the chips land in the shared inventory. Experience goes in
 * through AddExp, and the loading tests show that LoadFromJson replaces the record without paying
 * anything.
 */
#include <gmock/gmock.h>

#include "economy/items/inventory.h"
#include "economy/player_level/level_progress_data.h"
#include "gear/registry/game_resources.h"
#include "support/event_log.h"

namespace {

// Gives the player a table in which level k takes 100 x k experience and pays chips, and three progress rewards.
LevelProgressPref& UseLevels(int count) {
    std::string table;
    for (int level = 0; level < count; ++level) {
        // Doubled braces come out of fmt as single ones. A count of 2 gives levels "0" and "1"
        // with exp 0 and 100, so the highest level is count - 1.
        table += fmt::format(R"({}{{"level":"{}","exp":{},"rewards":[{{"i":1}}]}})", level > 0 ? "," : "", level,
                             100 * level);
    }
    LevelProgressData& data = GameResources::Instance().LevelProgress();
    FromJson(R"({"datas":{"expProgress":[)" + table +
                 R"(],"rewards":[{"wave":2,"zone":1},{"wave":4,"zone":1},{"wave":6,"zone":2}]}})",
             data);
    return *data.Datas();
}

int Chips() {
    return GameResources::Instance().GetInventory().GetItem(ConstantItemID::ChipId)->Amount();
}

TEST(PlayerLevel, SeveralLevelsAtOncePayEachAndAreAnnouncedOnce) {
    LevelProgressPref& progress = UseLevels(4);
    EventLog events({EventKey::OnLevelSystemUp});
    progress.AddExp(50);
    // 50 + 300 = 350 pays 100 for level 1 and 200 for level 2, which leaves 50. Both levels pay
    // their chips, but one event covers them.
    progress.AddExp(300);
    EXPECT_EQ(progress.CurrentLv(), 2);
    EXPECT_EQ(progress.OwnedExp(), 50);
    EXPECT_EQ(progress.PointLevelup(), 2);
    EXPECT_EQ(Chips(), 160 + 240);
    EXPECT_EQ(events.Take().size(), 1U);

    // The float overload scales its argument: 1.0f brings 1500 here, of which level 3 takes 300.
    // That is the last level of the table, so the rest is kept and the next level's price becomes
    // a huge number.
    progress.AddExp(1.0f);
    EXPECT_EQ(progress.GetExpNextLevel(), 99999999);
    EXPECT_EQ(progress.OwnedExp(), 50 + 1500 - 300);
}

TEST(PlayerLevel, ChipRewardsAreWorkedOutInSinglePrecision) {
    LevelProgressPref& progress = UseLevels(101);
    // The chips follow 80 x (level + 1). Level 95 gives exactly 7680, but 96 would give 7760 and
    // single precision falls just short, so the cut to a whole number leaves 7759.
    for (const auto& [level, chips] : {std::pair{95, 7680}, {96, 7759}, {100, 8079}}) {
        progress.LoadFromJson(fmt::format(R"({{"cl":{}}})", level - 1));
        const int before = Chips();
        progress.AddExp(100 * level);
        EXPECT_EQ(Chips() - before, chips) << level;
    }
}

TEST(PlayerLevel, TheRecordHasOneFlagForEachProgressReward) {
    LevelProgressPref& progress = UseLevels(4);
    // Pairs of loaded and saved text. Missing flags are filled with false, a fourth is cut off and
    // negative numbers become 0. The cases load into the same record in turn, so a field left out
    // must be reset rather than keep the previous case's value.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cl":3,"oe":120,"cls":[true,true,false]})", R"({"cl":3,"oe":120,"cls":[true,true,false]})"},
        {R"({"cl":2,"oe":10})", R"({"cl":2,"oe":10,"cls":[false,false,false]})"},
        {R"({"cls":[true,true,true,true]})", R"({"cl":0,"oe":0,"cls":[true,true,true]})"},
        {"", R"({"cl":0,"oe":0,"cls":[false,false,false]})"},
        {R"({"cl":-4,"oe":-9})", R"({"cl":0,"oe":0,"cls":[false,false,false]})"},
    };
    for (const auto& [loaded, saved] : cases) {
        EXPECT_TRUE(progress.LoadFromJson(loaded));
        EXPECT_EQ(progress.SaveToJson(), saved);
    }
    EXPECT_EQ(Chips(), 0);
}

TEST(PlayerLevel, TheTrackNamesTheNeighboursOfItsFirstUnclaimedReward) {
    using Point = LevelProgressPref::TrackPoint;
    LevelProgressPref& progress = UseLevels(1);
    // A missing neighbour has wave -1 and takes the zone of the reward beside it. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(progress.GetPreLevelClaimable(), (Point{-1, 1}));
    EXPECT_EQ(progress.GetNextLevelClaimable(), (Point{4, 1}));

    progress.LoadFromJson(R"({"cls":[true,true,true]})");
    EXPECT_EQ(progress.GetPreLevelClaimable(), (Point{4, 1}));
    // With everything claimed, the last reward stands in as the current one.
    EXPECT_EQ(progress.GetCurrentLevelClaimable(), (Point{6, 2}));
    EXPECT_EQ(progress.GetNextLevelClaimable(), (Point{-1, 2}));
}

}  // namespace
