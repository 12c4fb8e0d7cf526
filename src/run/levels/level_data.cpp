/*
 * Reads one level from its archive, refuses one that breaks its rules, and answers what the level
 * pays. Fields fills the members and leaves the rooms to ReadRooms, which needs the legend before
 * it can read any of them; AfterRead checks what can only be judged on the filled level. The
 * reward getters work from dropData on each call, so the answer of GetCardsReward changes as
 * weapons are unlocked. Tell carries each moment of a run to the special behaviours built from the
 * tutorial ids.
 */
#include "run/levels/level_data.h"

#include <algorithm>

#include "player/weapons/weapons_controller.h"
#include "run/levels/room_map.h"
#include "run/rooms/active_room.h"
#include "run/tutorial/tutorial_level_special_behaviour.h"

namespace Corvane::LevelSystem {
namespace {

// Entries are not added up: with 10 coins and then 5 coins in the list, the result is 10.
int FirstAmountOf(const std::vector<DropData>& drops, CurrencyType currency) {
    const auto found = std::ranges::find_if(drops, [&](const DropData& drop) { return drop.IsCurrency(currency); });
    return found == drops.end() ? 0 : found->Amount;
}

std::vector<RoomData> ReadRooms(Archive& level) {
    AssetLink<RoomLegend> legend;
    level.RequiredField("legend", legend);
    // Each ReadRoom call below dereferences the legend, so it has to be there before the loop.
    level.Require(legend != nullptr, "the name of a legend");

    Archive list = level.Member("rooms");
    list.BeginList();
    // AfterRead takes rooms[0], and DistributeRewardBetweenRooms takes the last room, without
    // asking whether there is one.
    list.Require(list.ListSize() > 0, "at least one room");

    std::vector<RoomData> rooms;
    for (std::size_t index = 0; index < list.ListSize(); ++index) {
        Archive room = list.Element(index);
        rooms.push_back(ReadRoom(room, *legend));
        room.Require(!rooms.back().enemyEntities.empty(), "an enemy, as only a death opens the exit");
    }
    return rooms;
}

}  // namespace

int LevelData::GetChestsAmount(bool includeRewarded) const {
    int amount = 0;
    for (const RoomData& room : rooms) {
        for (const ChestEntityData& chest : room.chestEntities) {
            // The chests left out here for want of IsInited are also skipped by SpawnChests and
            // ChestRewards.
            if (chest.IsInited && (includeRewarded || chest.ChestType != LevelChestType::Rewarded)) ++amount;
        }
    }
    return amount;
}

int LevelData::GetCoinsReward() const {
    return FirstAmountOf(dropData, CurrencyType::Coins);
}

int LevelData::GetResourcesReward() const {
    return FirstAmountOf(dropData, CurrencyType::BuildingResources);
}

std::vector<Brakkan::WeaponData*> LevelData::GetCardsReward() const {
    std::vector<Brakkan::WeaponData*> cards;
    for (const DropData& drop : dropData) {
        if (drop.DropType != DropableItemType::WeaponCard) continue;
        if (Brakkan::WeaponsController::IsWeaponUnlocked(drop.Weapon)) continue;
        // An Amount of 3 puts the same weapon pointer into the list three times.
        cards.insert(cards.end(), drop.Amount, drop.Weapon);
    }
    return cards;
}

void LevelData::Fields(Archive& archive) {
    archive.FieldList("type, xpAmount, requiredUpg, enemiesLevel, hasCharacterSuggestion, healSpawnPercent, dropData",
                      type, xpAmount, requiredUpg, enemiesLevel, hasCharacterSuggestion, healSpawnPercent, dropData);
    rooms = ReadRooms(archive);

    // Tutorials are the one kind of special behaviour, and are named by their ids.
    std::vector<TutorialID> tutorials;
    archive.Field("specialBehaviours", tutorials);
    // Without this, reading into a level that is already filled would double its behaviours.
    specialBehaviours.clear();
    for (const TutorialID id : tutorials) {
        specialBehaviours.push_back(std::make_shared<TutorialLevelSpecialBehaviour>(id));
    }
}

void LevelData::AfterRead(Archive& archive) const {
    // Only the first coins entry counts, so a list with 0 coins followed by 50 is refused as well.
    archive.Require(GetCoinsReward() > 0, "coins among the dropData");
    archive.Member("dropData")
        .Require(dropData.size() <= ActiveRoom::kMostEnemyDrops, "at most two entries, as enemies carry no more");
    if (specialBehaviours.empty()) return;
    archive.Member("rooms").Element(0).Require(rooms[0].enemyEntities.size() == 1, "exactly one enemy in a tutorial");
}

void LevelData::Tell(void (LevelSpecialBehaviour::*moment)()) const {
    for (const auto& behaviour : specialBehaviours) (*behaviour.*moment)();
}

}  // namespace Corvane::LevelSystem
