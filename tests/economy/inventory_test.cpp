/*
 * Exercises the item counts that GameResources holds for the player: loading and saving, adding
 * and removing, infinite items, change events, claims and random draws. The fixture keeps just a
 * reference to that shared inventory, so the expected numbers assume that a test starts with no
 * counts in it. The last test leaves the inventory alone and initializes a database of its own.
 */
#include "economy/items/inventory.h"

#include <gmock/gmock.h>

#include "economy/items/item_database.h"
#include "economy/items/item_extension.h"
#include "economy/items/item_kinds.h"
#include "gear/registry/game_resources.h"
#include "support/event_log.h"

using testing::ElementsAre;

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

class InventoryTest : public testing::Test {
protected:
    int Held(int id) const { return inventory.GetItem(id)->Amount(); }

    Inventory& inventory = GameResources::Instance().GetInventory();
};

TEST_F(InventoryTest, LoadingAddsKnownItemsAndSavingKeepsTheirOrder) {
    EXPECT_EQ(inventory.SaveToJson(), R"({"i":[]})");
    // Loading adds to what is held: 7 + 7 = 14 and 50 + 50 = 100. The unknown id is dropped, and
    // the later -50 changes nothing.
    const std::string saved = R"({"i":[{"i":2,"a":7},{"i":999999,"a":5},{"i":1,"a":50}]})";
    inventory.LoadFromJson(saved);
    inventory.LoadFromJson(saved);
    inventory.LoadFromJson(R"({"i":[{"i":2,"a":-50}]})");
    EXPECT_EQ(inventory.SaveToJson(), R"({"i":[{"i":2,"a":14},{"i":1,"a":100}]})");
}

TEST_F(InventoryTest, OnlyRemovingStopsAtZeroAndCountsSaturate) {
    // Add lets 20 - 30 go to -10, while Remove stops 20 - 30 at 0. Adding 5 to the largest int
    // leaves it there instead of overflowing.
    inventory.Add({{1, 20}, {2, 20}, {3, kLargest}});
    inventory.Add(1, -30);
    inventory.Remove(2, 30);
    inventory.Add(3, 5);
    EXPECT_THAT((std::array{Held(1), Held(2), Held(3)}), ElementsAre(-10, 0, kLargest));
}

TEST_F(InventoryTest, AnInfiniteItemPaysAnyPriceAndStillLosesItsCount) {
    inventory.Add(2, 3);
    inventory.AddInfiniteItem(2);
    EXPECT_TRUE(inventory.EnoughPrice({2, kLargest}));
    // The removal succeeds and is counted even while the item is infinite, so 3 - 1 = 2 shows
    // afterwards.
    inventory.Remove(2, 1);
    inventory.RemoveInfiniteItem(2);
    EXPECT_EQ(Held(2), 2);
}

TEST_F(InventoryTest, AChangeRaisesTheGeneralKeyAndThenTheItems) {
    EventLog events({10002, 10027, 12012});
    inventory.Add(904, 1);
    EXPECT_THAT(events.Take(), ElementsAre(10002, 10027));
    inventory.AddHTicket(2);
    EXPECT_THAT(events.Take(), ElementsAre(10002, 12012, 12012));
    // An unknown id, and a removal from an item with nothing held, raise none of the three keys.
    inventory.Add(999999, 1);
    inventory.Remove(2, 1);
    EXPECT_THAT(events.Take(), ElementsAre());
}

TEST_F(InventoryTest, ClaimsRoundHalfToEvenAndMergeInOrder) {
    // 5 x 0.5 = 2.5, which goes to the even 2; rounding halves up would give 3.
    ItemClaim(ConstantItemID::GemIG, 5).Claim(0.5f);
    EXPECT_EQ(Held(ConstantItemID::GemId), 2);
    EXPECT_EQ(ToJson(ItemExtension::Stack({{2, 5}, {1, 1}, {2, 3}})), R"([{"id":2,"amount":8},{"id":1,"amount":1}])");
}

TEST_F(InventoryTest, ARandomItemCreditsItsDrawsAndGivesNothingWithoutAny) {
    EXPECT_EQ(ItemExtension::Open(ItemClaim(ConstantItemID::RandomMatId, 6)).size(), 6U);
    // Only the sum is fixed, since the draws decide how the six spread over these ids.
    EXPECT_EQ(Held(900) + Held(901) + Held(902) + Held(903) + Held(904), 6);

    // The second collector holds nothing but a random item, which must not be drawn as its own
    // content.
    for (const char* json : {R"({"items":[]})", R"({"items":[{"kind":"RandomItem"}]})"}) {
        auto collector = FromJson<ItemCollector>(json);
        EXPECT_EQ(RandomItem(&collector).GetItem(), nullptr);
        EXPECT_TRUE(RandomItem(&collector).GetItem(3).empty());
    }
}

TEST_F(InventoryTest, TheFirstDefinitionOfAnIdHolds) {
    auto first = FromJson<ItemCollector>(R"({"items":[{"kind":"Item","id":7,"displayName":"First"}]})");
    auto second = FromJson<ItemCollector>(R"({"items":[{"kind":"Item","id":7,"displayName":"Second"}]})");
    ItemDatabase database;
    database.collectors = {&first, &second};
    // ItemStack is handed no database, so this has to come before it.
    ItemDatabase::Initialize(&database);
    EXPECT_EQ(ItemStack(7, 2).ToString(), "First - 2");
}

}  // namespace
