#pragma once

#include <unordered_map>

#include "core/pools/pool.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "run/levels/level_data.h"
#include "run/levels/room_environment_preset.h"

namespace Corvane::LevelSystem {

enum class WorldType { World_01 = 1, World_02 = 2, World_03 = 3 };
ENUM_NAMES(WorldType, World_01, World_02, World_03)

enum class LevelItemType { Obstacle = 0, Environment = 1 };

// An obstacle or a piece of scenery that the rooms of a world may place.
struct LevelItem {
    ObjectTemplate prefab;
    int hash = 0;
    LevelItemType type = LevelItemType::Obstacle;
    std::unique_ptr<Pool> pool;  // while the world is loaded
};

// One world: its levels in the order of play, the items that they are built from, its light, music and pictures.
class WorldData {
public:
    std::string name;
    Sprite previewSprite;
    AudioClip uniqueWorldMusicClip;  // may be empty
    WorldType worldType = WorldType::World_01;
    std::vector<AssetLink<LevelData>> levels;
    std::vector<LevelItem> items;  // those of the legend that its file names
    std::vector<RoomEnvironmentPreset> roomEnvPresets;
    std::vector<CustomObjectData> worldCustomObjects;  // placed in every room
    ObjectTemplate cityPrefab;
    ObjectTemplate GlobalvolumePrefab;  // its light
    Sprite backGround;
    bool IsDesert = false;

    bool DesertWorld() const { return IsDesert; }

    void Init();
    // These make and destroy the items' pools. Doing either twice is harmless.
    void LoadWorld();
    void UnloadWorld();
    // Null for a hash that the world does not know.
    LevelItem* GetLevelItem(int hash) const;

    void Fields(Archive& archive);

private:
    std::unordered_map<int, LevelItem*> itemsDisctionary;
};

}  // namespace Corvane::LevelSystem
