/*
 * Turns a level's drops into one entry of rewards for each room, with the enemies' share kept
 * apart from the chests'. Currencies are split by SplitIntEqually, the drops picked by
 * WaitsInLastRoom are added to the last room, and ChestRewards then fills the chests from the
 * currencies gathered on the way. The result has the length and order of the level's rooms, so a
 * room's index finds its rewards.
 */
#include "run/levels/level_rewards.h"

#include "player/weapons/weapons_controller.h"
#include "run/levels/level_controller.h"

namespace Corvane::LevelSystem {
namespace {

bool WaitsInLastRoom(const DropData& drop) {
    // A card whose weapon is already unlocked is put in no room, just as GetCardsReward leaves it
    // out.
    if (drop.DropType == DropableItemType::WeaponCard)
        return !Brakkan::WeaponsController::IsWeaponUnlocked(drop.Weapon);
    return !drop.IsCurrency(CurrencyType::Coins);
}

std::vector<std::vector<DropData>> ChestRewards(const RoomData& room, const std::vector<DropData>& currencies) {
    std::vector<std::vector<DropData>> lists;
    for (std::size_t place = 0; place < room.chestEntities.size(); ++place) {
        const ChestEntityData& chest = room.chestEntities[place];
        // The result has lists for inited chests only, while `place` counts all of them: with
        // place 0 not inited, a rewarded chest at place 1 fills list 0 from currencies[1].
        if (!chest.IsInited) continue;
        std::vector<DropData>& list = lists.emplace_back();
        if (chest.ChestType == LevelChestType::Rewarded && place < currencies.size()) {
            list.push_back(DropData::OfCurrency(CurrencyType::Coins, currencies[place].Amount));
        }
    }
    return lists;
}

}  // namespace

std::vector<RoomRewards> DistributeRewardBetweenRooms(const LevelData& level) {
    std::vector<RoomRewards> rewards(level.rooms.size());

    std::vector<DropData> currencies;
    for (const DropData& drop : level.dropData) {
        if (drop.DropType != DropableItemType::Currency) continue;
        currencies.push_back(drop);
        const std::vector<int> parts = LevelController::SplitIntEqually(drop.Amount, static_cast<int>(rewards.size()));
        for (std::size_t room = 0; room < rewards.size(); ++room) {
            rewards[room].enemies.push_back(DropData::OfCurrency(drop.CurrencyType, parts[room]));
        }
    }

    for (const DropData& drop : level.dropData) {
        if (WaitsInLastRoom(drop)) rewards.back().enemies.push_back(drop);
    }
    for (std::size_t room = 0; room < rewards.size(); ++room) {
        rewards[room].chests = ChestRewards(level.rooms[room], currencies);
    }
    return rewards;
}

std::vector<int> LevelController::SplitIntEqually(int value, int partsAmount) {
    // Guards both the division and the call of back() on an empty list.
    if (partsAmount < 1) return {};
    // 10 in 3 parts gives 3, 3 and 3 + 1 = 4; 2 in 3 parts gives 0, 0 and 2.
    std::vector<int> parts(partsAmount, value / partsAmount);
    parts.back() += value % partsAmount;
    return parts;
}

}  // namespace Corvane::LevelSystem
