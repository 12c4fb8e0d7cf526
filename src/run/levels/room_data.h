#pragma once

#include <vector>

#include "economy/currencies/currency_type.h"
#include "enemies/enemy_type.h"
#include "engine/scene/object_template.h"

namespace Corvane::LevelSystem {

// Where something stands in a room.
struct EntityPose {
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
    Vector3 scale = kOne;

    bool operator==(const EntityPose&) const = default;
    FIELDS(position, rotation, scale)
};

struct EnemyEntityData : EntityPose {
    Brakkan::EnemyType EnemyType = Brakkan::EnemyType::Pistol;
    bool IsElite = false;
    std::vector<Vector3> PathPoints;  // it patrols along these

    bool operator==(const EnemyEntityData&) const = default;
    FIELDS_AFTER(EntityPose, EnemyType, IsElite, PathPoints)
};

struct ItemEntityData : EntityPose {
    int Hash = 0;  // of a LevelItem of the world

    bool operator==(const ItemEntityData&) const = default;
    FIELDS_AFTER(EntityPose, Hash)
};

enum class LevelChestType { Standart = 0, Rewarded = 1 };
ENUM_NAMES(LevelChestType, Standart, Rewarded)

struct ChestEntityData : EntityPose {
    bool IsInited = true;  // a chest without it takes no part in the level
    LevelChestType ChestType = LevelChestType::Standart;
    CurrencyType RewardCurrency = CurrencyType::Coins;
    int RewardValue = 5;
    int DroppedCurrencyItemsAmount = 1;

    bool operator==(const ChestEntityData&) const = default;
    FIELDS_AFTER(EntityPose, IsInited, ChestType, RewardCurrency, RewardValue, DroppedCurrencyItemsAmount)
};

struct CustomObjectData : EntityPose {
    ObjectTemplate PrefabRef;

    bool operator==(const CustomObjectData&) const = default;
    FIELDS_AFTER(EntityPose, PrefabRef)
};

// Everything that one room holds. Level files draw their rooms as maps (room_map.h), which fill these lists.
struct RoomData {
    Vector3 spawnPoint = kZero;
    // Units between the inner faces of the side walls, which stand either side of x = 0; 0 for a room without them.
    float width = 0.0f;
    std::vector<EnemyEntityData> enemyEntities;
    std::vector<ItemEntityData> itemEntities;
    std::vector<ChestEntityData> chestEntities;
    std::vector<CustomObjectData> roomCustomObjects;

    FIELDS(spawnPoint, width, enemyEntities, itemEntities, chestEntities, roomCustomObjects)
};

}  // namespace Corvane::LevelSystem
