#pragma once

#include <string>

#include "run/levels/room_data.h"

namespace Corvane::LevelSystem {

enum class RoomEnvironmentPresetType { Small = 0, WideMid = 1, WideLong = 2 };
ENUM_NAMES(RoomEnvironmentPresetType, Small, WideMid, WideLong)

// An empty room that a world's designer keeps to start new ones from. The game never places it.
struct RoomEnvironmentPreset {
    std::string name;
    std::vector<ItemEntityData> itemEntities;
    Vector3 spawnPos = kZero;
    Vector3 exitPointPos = kZero;

    FIELDS(name, itemEntities, spawnPos, exitPointPos)
};

}  // namespace Corvane::LevelSystem
