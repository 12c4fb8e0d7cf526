/*
 * Follows rewards from the moment they are thrown to the moment they are credited, in the ordinary
 * case and when the level is left midway. Throw spawns a reward away from the player; the test
 * then lets it fly in, walks the player onto it, or calls AutoCollect. Currency totals, the coin
 * counter on the game page and the list of active pickups show what was credited and what remains.
 */
#include <gmock/gmock.h>

#include "economy/currencies/currency_controller.h"
#include "enemies/base_enemy_behavior.h"
#include "engine/canvas/text/text.h"
#include "player/character_behaviour.h"
#include "player/characters/character_data.h"
#include "player/guns/shotgun_behavior.h"
#include "player/weapons/weapon_data.h"
#include "run/drops/base_drop_behavior.h"
#include "run/drops/drop.h"
#include "run/pages/ui_game.h"
#include "run/rooms/active_room.h"
#include "run/rooms/exit_point_behaviour.h"
#include "support/frames.h"
#include "support/level_fixture.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;
using namespace Corvane::LevelSystem;

namespace {

constexpr Vector3 kOutOfReach{0.0f, 0.0f, 11.0f};

class Drops : public testing::Test {
protected:
    void SetUp() override {
        // Both rooms are alike; the second gives the player somewhere to go when the first is
        // cleared.
        RoomMap room(20, ". . . . . . .");
        room[0] = "p . . . . . .";
        StartLevel({room, room});
    }

    static void Throw(const DropData& reward, bool isRewarded = false) {
        Drop::SpawnDropItem(reward, kOutOfReach, kZero, isRewarded, &Drop::ThrowItem);
    }
    static DropData Coins(int amount) { return DropData::OfCurrency(CurrencyType::Coins, amount); }
    static DropData Logs(int amount) { return DropData::OfCurrency(CurrencyType::BuildingResources, amount); }
    static WeaponData* Shotgun() { return &Assets::Load<WeaponData>("data/weapons/shotgun"); }
    static std::string ShownCoins() { return UIController::GetPage<UIGame>()->coinsText->GetText(); }
    // A pickup on its way to the player counts as picked, although it may not be credited yet.
    static bool IsAnyFlying() { return std::ranges::any_of(Drop::ActiveObjects(), &BaseDropBehavior::IsPicked); }
    static void WalkOntoPickup() { Player().SetPosition(Drop::ActiveObjects().at(0)->GetTransform().Position()); }
};

}  // namespace

TEST_F(Drops, ACurrencyIsSplitIntoAtMostTenPickupsThatAddUp) {
    struct Case {
        int amount;
        std::size_t fewest;
        std::size_t most;
    };
    // Zero and negative amounts yield no pickups, 5 splits into five of one, and 100 may give nine
    // or ten. Whatever the split, the parts must add up exactly.
    for (const auto [amount, fewest, most] : {Case{-3, 0, 0}, Case{0, 0, 0}, Case{5, 5, 5}, Case{100, 9, 10}}) {
        SCOPED_TRACE(amount);
        Throw(Coins(amount));
        // The parts don't all appear at once, so they get a moment before they are counted.
        // Clearing them at the end keeps one case out of the next one's sum.
        RunSeconds(0.3f);
        int sum = 0;
        for (const auto& pickup : Drop::ActiveObjects()) sum += pickup->DropAmount();
        EXPECT_EQ(sum, std::max(amount, 0));
        EXPECT_THAT(Drop::ActiveObjects().size(), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
        Drop::DestroyActiveObjects();
    }
}

TEST_F(Drops, OnlyOrdinaryCoinsAndCardsWaitForTheEndOfTheLevel) {
    Throw(Coins(30));
    Throw(Coins(12), true);
    Throw(Logs(7));
    Throw({.DropType = DropableItemType::WeaponCard, .Weapon = Shotgun(), .Amount = 3});
    RunSeconds(2.0f);
    EXPECT_TRUE(Drop::ActiveObjects().empty()) << "they all come by themselves";
    // The counter shows both kinds of coins, 30 + 12, while the saved currency has just the 12
    // rewarded ones. Logs are credited at once, and the three cards are still held back.
    EXPECT_EQ(ShownCoins(), "42");
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 12);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::BuildingResources), 7);
    EXPECT_EQ(Shotgun()->CardsAmount(), 0);
}

TEST_F(Drops, LeavingCreditsWhatLiesAndWhatFliesExactlyOnce) {
    Throw(Logs(20));
    ASSERT_TRUE(RunUntil(&IsAnyFlying));
    // Called while at least one pickup is in the air. The full 20 must be there immediately, and
    // the second that follows shows that landing doesn't credit them again.
    Drop::AutoCollect();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::BuildingResources), 20);
    RunSeconds(1.0f);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::BuildingResources), 20);

    Throw(Logs(1));
    ASSERT_TRUE(RunUntil(&IsAnyFlying));
    // Thrown right before the unload, before their pickups have appeared. The one log in flight
    // still counts, so the total is 20 + 1, and none of these 100 may turn up later.
    Throw(Logs(100));
    LevelController::UnloadLevel();
    RunSeconds(0.5f);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::BuildingResources), 21);
    EXPECT_TRUE(Drop::ActiveObjects().empty()) << "no part appears after its room has gone";
}

TEST_F(Drops, APlayerWhoWaitsInTheGateGetsAllThatTheLastEnemySpills) {
    // Keeps the player alive beside the enemy until the room is cleared.
    Player().MakeInvulnerable(10.0f);
    // Standing at the exit means the player passes into the next room soon after the last enemy
    // dies, while the logs are still on their way. All 40 must arrive despite the change of room.
    Player().SetPosition(ActiveRoom::ExitPoints()[0]->GetTransform().Position() - kForward * 1.5f);
    Enemy().AddDrop(Logs(40));
    KillAllEnemies();
    RunSeconds(2.0f);
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::BuildingResources), 40);
}

TEST_F(Drops, AHealWaitsUntilItIsNeeded) {
    Throw({.DropType = DropableItemType::Heal, .Amount = 10});
    // Unlike currency, a heal stays where it lies. At full health even walking onto it must leave
    // it there.
    RunSeconds(2.0f);
    WalkOntoPickup();
    RunSeconds(0.5f);
    ASSERT_EQ(Drop::ActiveObjects().size(), 1U);

    // The player hasn't moved, so the heal has to be taken by someone already standing on it, not
    // only on entering. Losing 25 and regaining 10 leaves 15 missing.
    Player().TakeDamage(25.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(Player().CurrentHealth(), Player().MaxHealth() - 15.0f);
    EXPECT_TRUE(Drop::ActiveObjects().empty());
}

TEST_F(Drops, AWeaponAndACharacterTakeOverForTheRun) {
    Throw({.DropType = DropableItemType::Weapon, .Weapon = Shotgun(), .Level = 2});
    RunSeconds(2.0f);
    // A weapon also waits for the player to come and get it.
    WalkOntoPickup();
    RunSeconds(0.5f);
    EXPECT_TRUE(dynamic_cast<ShotgunBehavior*>(Player().Weapon()));

    auto& sheriff = Assets::Load<CharacterData>("data/characters/sheriff");
    Throw({.DropType = DropableItemType::Character, .Character = &sheriff, .Level = 3});
    // Collects the character without a walk. The player's health must then be that of the
    // sheriff's upgrade 3, the level named in the drop.
    Drop::AutoCollect();
    EXPECT_EQ(Player().Stats().health, sheriff.GetUpgrade(3).stats.health);
}
