#pragma once

#include "run/game_settings.h"
#include "run/levels/world_data.h"

namespace Corvane::Brakkan {
class AbstractChestBehavior;
class BaseEnemyBehavior;
class EnemyData;
}  // namespace Corvane::Brakkan

namespace Corvane::LevelSystem {

class ExitPointBehaviour;

// The one room that stands in the Game scene: its scenery, enemies, chests and exits, and who carries its rewards.
class ActiveRoom {
public:
    using EnemyList = std::vector<Ref<Brakkan::BaseEnemyBehavior>>;

    static constexpr std::size_t kMostEnemyDrops = 2;  // entries of a room's list that its enemies carry

    static void Init(Object& levelObject);
    static void Unload();

    static void SetLevelData(int worldIndex, int levelIndex);
    static void SetLevelData(const LevelData& data) { levelData = &data; }
    static void SetRoomData(const RoomData& data) { roomData = &data; }
    // When the level goes, so that nothing reads its rooms after a replay, a change of level or a new set of levels.
    static void ClearLevelData();

    // Null while no level is loaded.
    static const RoomData* GetRoomData() { return roomData; }
    static const LevelData* GetLevelData() { return levelData; }
    static int CurrentWorldIndex() { return currentWorldIndex; }
    static int CurrentLevelIndex() { return currentLevelIndex; }

    // Alive or dead. An entry is empty if its enemy has been destroyed, which counts as dead.
    static const EnemyList& Enemies() { return enemies; }
    static const std::vector<Ref<Brakkan::AbstractChestBehavior>>& Chests() { return chests; }
    static const std::vector<Ref<ExitPointBehaviour>>& ExitPoints() { return exitPoints; }
    static const std::vector<Ref<Object>>& CustomObjects() { return customObjects; }

    static void SpawnItem(const LevelItem& item, const ItemEntityData& entity);
    static Brakkan::BaseEnemyBehavior& SpawnEnemy(Brakkan::EnemyData& enemyData, const EnemyEntityData& entity,
                                                  bool isActive);
    static void SpawnChest(const ChestEntityData& entity, const ChestData& chestData);
    static void SpawnCustomObject(const CustomObjectData& objectData);
    static void RegisterExitPoint(ExitPointBehaviour& exitPoint);
    static void UnloadCustomObjects();

    static void ActivateEnemies();
    static void ClearEnemies();
    static std::vector<Brakkan::BaseEnemyBehavior*> GetAliveEnemies();
    static bool AreAllEnemiesDead();
    // A boss, else an elite, else the enemy farthest into the room. Null without enemies.
    static Brakkan::BaseEnemyBehavior* GetEnemyForSpecialReward();

    // Shares the first entries of `enemyDrop` out among the enemies, and gives each chest its own list.
    static void InitDrop(const std::vector<DropData>& enemyDrop, const std::vector<std::vector<DropData>>& chestDrops);

private:
    static inline Ref<Object> levelObject;
    static inline const RoomData* roomData = nullptr;
    static inline const LevelData* levelData = nullptr;
    static inline int currentWorldIndex = 0;
    static inline int currentLevelIndex = 0;

    static inline std::vector<Ref<Object>> activeObjects;
    static inline EnemyList enemies;
    static inline std::vector<Ref<Brakkan::AbstractChestBehavior>> chests;
    static inline std::vector<Ref<ExitPointBehaviour>> exitPoints;
    static inline std::vector<Ref<Object>> customObjects;
};

}  // namespace Corvane::LevelSystem
