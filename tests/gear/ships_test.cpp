/*
 * Checks the ship table as a new player meets it, the stages that a ship passes as it is enhanced,
 * and the repair of incomplete save records. Levels count from zero here, so level 19 is the
 * twentieth. The tests work on the shared ShipData, either through a ship's own methods or through
 * ShipData by the ship's id.
 */
#include <gmock/gmock.h>

#include "economy/items/inventory.h"
#include "economy/player_level/level_progress_data.h"
#include "gear/registry/game_resources.h"
#include "gear/ships/ship_data.h"

namespace {

class ShipsTest : public testing::Test {
protected:
    GameResources& resources = GameResources::Instance();
    ShipData& ships = resources.GetShipData();
};

TEST_F(ShipsTest, ANewPlayerCanHaveTwoMoreShipsAndOpenTheEnhancePopup) {
    // The unlock rules take the level as the player sees it, one above the stored one.
    const int shownLevel = resources.LevelProgress().GetCurrentLevel() + 1;
    const auto canBeHad = [&](const ShipInfor& ship) {
        // The price of the first level is what buying the ship costs.
        return !ship.Unlocked() && !ship.ComingSoon() && ship.CanUnlock(shownLevel) &&
               resources.GetInventory().EnoughPrice(ship.Levels()[0].Price);
    };
    EXPECT_TRUE(ships.GetCurrentShip()->Unlocked());
    EXPECT_EQ(std::ranges::count_if(ships.Datas(), canBeHad), 2);
    EXPECT_TRUE(resources.LevelProgress().Datas()->UnlockFeatures().CanUnlockEnhanceShip(shownLevel));
}

TEST_F(ShipsTest, TheTwentiethLevelBringsANewStageAndSpecial) {
    ShipInfor& ship = *ships.GetShipInfor(1);
    ship.SetCurrentLevel(18);
    EXPECT_EQ(ship.GetIcon(), ship.Icons()[0]);
    EXPECT_EQ(ship.GetCurrentSpecialText(), "+5% Attack");
    // Already true one level before the change, as the next enhancement is the one that brings the
    // new stage.
    EXPECT_TRUE(ship.CheckEnvoluration());

    EXPECT_TRUE(ships.Enhance(1));
    EXPECT_EQ(ship.GetIcon(), ship.Icons()[1]);
    EXPECT_EQ(ship.GetOldIcon(), ship.Icons()[0]);
    EXPECT_EQ(ship.GetCurrentSpecialText(), "+12% Attack");

    // Level 39 is the top: enhancing is refused and there is nothing more to gain.
    ship.SetCurrentLevel(39);
    EXPECT_FALSE(ship.Enhance());
    EXPECT_EQ(ship.GetNextAttackInc(39), 0.0f);
}

TEST_F(ShipsTest, AShortRecordOwnsTheFirstAndTheCurrentShip) {
    // The record covers two of the four ships and says nothing of owning any. Ship 1 and ship 3,
    // the current one, come out unlocked, ship 2 does not, and the missing ships start at level 0.
    ships.LoadFromJson(R"({"csi":3,"ss":[{"cl":19,"ioc":true},{"cl":18}]})");
    EXPECT_EQ(ships.SaveToJson(), R"({"csi":3,"ss":[{"cl":19,"ul":true,"ioc":true,"isc":false},)"
                                  R"({"cl":18,"ul":false,"ioc":false,"isc":false},)"
                                  R"({"cl":0,"ul":true,"ioc":false,"isc":false},)"
                                  R"({"cl":0,"ul":false,"ioc":false,"isc":false}]})");
    // Gives the stage still ahead: at level 19 ship 1 has reached the twentieth and looks to 40,
    // while ship 2 at 18 still has 20 before it.
    EXPECT_EQ(ships.GetShipInfor(1)->GetShipEvolution()->Level, 40);
    EXPECT_EQ(ships.GetShipInfor(2)->GetShipEvolution()->Level, 20);

    ships.LoadFromJson(R"({"csi":7})");
    // There is no ship 7, so the choice falls back to the first.
    EXPECT_EQ(ships.GetCurrentShip()->ID(), 1);
}

}  // namespace
