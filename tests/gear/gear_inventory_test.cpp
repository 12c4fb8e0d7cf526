/*
 * Drives the shared inventory of GameResources directly, without screens, through loading, saving,
 * ranking, equipping, sorting and fusing. Records go in and come out as JSON text and are compared
 * character by character, so key order counts. Stat bonuses are watched from outside by a listener
 * on the event dispatcher, which has to exist before the first bonus starts. The tests count on an
 * empty inventory at the start: the sorting one adds four pieces and expects exactly four.
 */
#include "gear/inventory/gear_inventory.h"

#include <gmock/gmock.h>

#include "core/events/event_dispatcher.h"
#include "gear/registry/game_resources.h"
#include "support/log_capture.h"

using namespace Gear_Data;
using testing::ElementsAre;

namespace {

class GearInventoryTest : public testing::Test {
protected:
    GearInventory& inventory = GameResources::Instance().GetGearInventory();
};

// Adds up the values of all stat bonuses that have started and not ended.
class BonusTotal : public Referable {
public:
    // Listens to each value of StatEvent, so a bonus counts whichever stat it belongs to.
    BonusTotal() {
        for (const EventKey::StatEvent event : EnumValues<EventKey::StatEvent>()) {
            Halvek::EventDispatcher::Instance().AddListener(static_cast<int>(event), {this, &BonusTotal::Hear});
        }
    }

    double sum = 0.0;

private:
    void Hear(const std::any& param) {
        const auto& [modifier, isAdd] = std::any_cast<const StatValueParam&>(param);
        // An ending bonus takes off the value that its start put on, so matched pairs cancel out.
        // Flat and percentage values go into one sum, which therefore says only whether something
        // is left over.
        sum += isAdd ? modifier->Value : -modifier->Value;
    }
};

TEST_F(GearInventoryTest, TheRecordComesBackAsItWasAndFillsTheSlots) {
    const std::string saved = R"({"i":[{"i":2001,"lv":1,"r":1,"ss":[12,7],"ie":true,"gt":1,"inc":true},)"
                              R"({"i":2002,"lv":1,"r":0,"ss":[5],"ie":true,"gt":1,"inc":false}],)"
                              R"("wsl":3,"ssl":0,"csl":2,"esl":1,"dll":0,"drl":0})";
    EXPECT_TRUE(inventory.LoadFromJson(saved));
    EXPECT_EQ(inventory.SaveToJson(), saved);
    EXPECT_EQ(inventory.WeaponrySlot().ItemEquip()->Id(), 2001);
    EXPECT_FALSE(inventory.ShieldSlot().IsExist());

    inventory.WeaponrySlot().UnEquipItem();
    // Both pieces are saved with ie true, but the slot holds 2001. Emptying it has to clear the
    // mark on 2002 as well.
    EXPECT_FALSE(inventory.GetItem(2002)->IsEquiped());
}

TEST_F(GearInventoryTest, WhatTheTablesLackIsKeptButNeverIndexesThem) {
    const std::string unknown = R"({"i":2777,"lv":1,"r":2,"ss":[1],"ie":true,"gt":1,"inc":true})";
    const std::string overRanked = R"({"i":2001,"lv":0,"r":9,"ss":[1],"ie":true,"gt":1,"inc":true})";
    inventory.LoadFromJson(R"({"i":[)" + unknown + "," + overRanked + R"(],"wsl":99,"ssl":-4,"dll":5})");
    inventory.SortByRarety();

    ASSERT_EQ(inventory.GetWeaponries().size(), 1U);
    // The rank reads as 4, the highest, while the saved text below still says 9. Slot levels
    // differ: 99 is written back as 19 and -4 as 0.
    EXPECT_EQ(inventory.GetWeaponries()[0]->CurrentRank(), 4);
    EXPECT_EQ(inventory.SaveToJson(),
              R"({"i":[)" + overRanked + "," + unknown + R"(],"wsl":19,"ssl":0,"csl":0,"esl":0,"dll":0,"drl":0})");

    const LogCapture log;
    // An id that the tables lack is refused with a null pointer and one warning, and the inventory
    // stays at two pieces.
    EXPECT_EQ(inventory.Add(2777, 1), nullptr);
    EXPECT_EQ(inventory.Add(1), nullptr);
    EXPECT_EQ(log.warnings.size(), 2U);
    EXPECT_EQ(inventory.GearItems().size(), 2U);
}

TEST_F(GearInventoryTest, EachRankBringsAStatAndEveryBonusThatStartsEnds) {
    const BonusTotal total;
    const GearPtr gear = inventory.Add(2001, 2);
    EXPECT_EQ(gear->SecondStatIds().size(), 3U);

    inventory.WeaponrySlot().EquipItem(gear);
    // From rank 2 the three calls give 3, 4 and 4 again. A piece has one second stat more than its
    // rank, hence three before and five after, and those gained while worn must end with the
    // others.
    for (int time = 0; time < 3; ++time) gear->Rankup();
    EXPECT_EQ(gear->CurrentRank(), 4);
    EXPECT_EQ(gear->SecondStatIds().size(), 5U);
    EXPECT_GT(total.sum, 0.0);

    inventory.WeaponrySlot().UnEquipItem();
    EXPECT_NEAR(total.sum, 0.0, 1e-6);
}

TEST_F(GearInventoryTest, ASlotSwapsItsCoreStatAtEachLevelUpToTheTop) {
    GearSlotData& slot = inventory.WeaponrySlot();
    const BonusTotal total;
    slot.SetData(0, nullptr);
    for (int time = 0; time < 25; ++time) slot.Levelup();
    EXPECT_EQ(slot.CurrentLevel(), 19);
    // Only the last level's value may remain. Had a level left its predecessor's bonus running,
    // the sum would be larger.
    EXPECT_EQ(total.sum, slot.Stats()[0].Values().back().Value);
}

TEST_F(GearInventoryTest, SortsByRankThenTypeThenOrder) {
    for (const auto& [id, rank] : {std::pair{2001, 1}, {2101, 2}, {2004, 1}, {2301, 2}}) inventory.Add(id, rank);
    inventory.SortByRarety();
    std::vector<int> ids;
    for (const GearPtr& gear : inventory.GearItems()) ids.push_back(gear->Id());
    // The two pieces of rank 2 come first, the higher type leading, and within one type the later
    // id 2004 goes before 2001.
    EXPECT_THAT(ids, ElementsAre(2301, 2101, 2004, 2001));
}

TEST_F(GearInventoryTest, FusingTakesThreeOfOneIdAndRank) {
    const GearPtr key = inventory.Add(2101, 1);
    inventory.Add(2101, 1);
    inventory.Add(2101, 2);
    inventory.ShieldSlot().EquipItem(key);
    EXPECT_FALSE(inventory.GearHasCombo(2101, 1));
    EXPECT_EQ(inventory.GearEquipCanCombo(), key);

    // The copy that is taken out equals key in id and rank, so this shows that Remove goes by the
    // piece itself. Two alike remain, and the next Add makes the third.
    inventory.Remove(inventory.Add(2101, 1));
    EXPECT_TRUE(inventory.Holds(key));
    inventory.Add(2101, 1);
    EXPECT_TRUE(inventory.GearHasCombo(2101, 1));
}

}  // namespace
