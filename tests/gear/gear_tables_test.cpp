/*
 * Checks the numbers and texts of the gear tables, partly on a small slot made up from JSON and
 * partly on the shipped data. The generators LoadPrice and LoadStats fill a slot's prices and stat
 * values from a few parameters. The first test pins down what they compute, and the second runs
 * them again over the shipped slots, so a table edited by hand without its parameters fails there.
 */
#include <gmock/gmock.h>

#include <set>

#include "gear/inventory/gear_inventory.h"
#include "gear/registry/game_resources.h"
#include "gear/tables/description_stat.h"

using namespace Gear_Data;

namespace {

TEST(GearTables, TheGeneratorsWorkOutPricesAndStats) {
    std::string levels = "{}";
    std::string values = "0";
    // One entry stands before the loop and it adds 21, so levels and values both have 22 places
    // for the generators to fill.
    for (int level = 1; level < 22; ++level) {
        levels += ",{}";
        values += ",0";
    }
    const std::string stat = R"({"statData":"data/gear/stats/attack","values":[)" + values + "]}";
    auto slot = FromJson<GearSlotData>(
        R"({"itemStack":{"i":1},"itemMatStack":{"i":900},"start":[10,0],"offset":[2,0],"amplitude":[1,0],"levels":[)" +
        levels + R"(],"coreStats":[)" + stat + "," + stat + "]}");
    slot.LoadPrice();
    slot.LoadStats();

    EXPECT_EQ(ToJson(slot.Levels()[4].PriceUpgrade()), R"({"i":1,"a":1000})");
    EXPECT_EQ(ToJson(slot.Levels()[4].EnhanceRequire()), R"([{"i":900,"a":5}])");
    // The value grows by the offset of 2 up to level 19, 10 + 19 * 2 = 48. From level 20 the
    // amplitude is added to the step, which gives 51 and 54.
    for (const auto& [level, value] : {std::pair{0, 10}, {1, 12}, {19, 48}, {20, 51}, {21, 54}}) {
        EXPECT_EQ(slot.Stats()[0].ValueAt(level).Value, value) << level;
    }
}

TEST(GearTables, TheShippedSlotsMatchTheirGenerators) {
    for (const GearSlotData* slot : GameResources::Instance().GetGearInventory().Slots()) {
        // Works on a copy, so the shared slot stays as the reference to compare with.
        GearSlotData generated = *slot;
        generated.LoadPrice();
        generated.LoadStats();
        EXPECT_EQ(ToJson(generated), ToJson(*slot));
    }
}

TEST(GearTables, EveryPieceHasItsOwnIconsAndAPriceForEachRank) {
    GameResources::Instance().AddGear();
    const GearList& owned = GameResources::Instance().GetGearInventory().GearItems();
    ASSERT_EQ(owned.size(), 26U);

    std::set<std::string> icons;
    for (const GearPtr& gear : owned) {
        const GearHardData& piece = *gear->GetGearHardData();
        icons.insert({piece.GetIcon(2).Name(), piece.GetIcon(3).Name()});
        for (int rank = 0; rank < 5; ++rank) EXPECT_GT(piece.Levels().at(rank).SellPrices().at(0).Amount(), 0);
        // A rank above the table counts as the highest one.
        EXPECT_EQ(piece.GetRarety(7).Type(), Rarety::Legend);
    }
    // Names that repeat fall together in the set. 32 fits 26 pieces of which six change their icon
    // between ranks 2 and 3.
    EXPECT_EQ(icons.size(), 32U);
}

// Not every fraction survives being multiplied by 100: 0.15 would be shown as 15.000001%.
TEST(GearTables, EveryRankValueReadsAsAWholeNumber) {
    for (const RankStat& stat : GameResources::Instance().GetGearData().GetRankStatData().GetRankStat()) {
        ASSERT_EQ(stat.Values().size(), 5U);
        for (const StatModifier& value : stat.Values()) {
            EXPECT_THAT(stat.StatData().GetDescription(value.Value), testing::MatchesRegex("[A-Za-z ]+ \\+ [0-9]+%?"));
        }
    }
}

TEST(GearTables, ThePrefixFormatsPutTheValueFirstAndLeaveOutTheUnit) {
    PrefixFlatDescriptionStat flat;
    flat.special = "s";
    // The unit s appears only in the value string, not in the description.
    EXPECT_EQ(flat.GetDescriotion("Burn", 1.5f), "+ 1.5 Burn");
    EXPECT_EQ(flat.GetValueString(1.5f), "1.5s");
    EXPECT_EQ(PrefixPercentDescriptionStat().GetDescriotion("Armor", 0.25f), "+ 25% Armor");
}

}  // namespace
