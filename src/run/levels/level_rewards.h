#pragma once

#include "run/levels/level_data.h"

namespace Corvane::LevelSystem {

// The part of a level's rewards that is found in one room.
struct RoomRewards {
    std::vector<DropData> enemies;              // shared out among them
    std::vector<std::vector<DropData>> chests;  // a list for each chest that takes part
};

// Each currency is split evenly over the rooms, and whatever is not coins waits in the last. A rewarded chest holds, in
// coins, the whole amount of the currency entry whose place in the list is the chest's place in its room.
std::vector<RoomRewards> DistributeRewardBetweenRooms(const LevelData& level);

}  // namespace Corvane::LevelSystem
