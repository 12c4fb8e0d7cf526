/*
 * Holds the current room as static state and builds it up, takes it down and hands out its
 * rewards. Init sets the root that spawned objects are placed under, so it comes before any
 * spawning. InitDrop works on the enemies and chests as listed at that moment, so it comes after.
 * Unload empties the lists, putting pooled scenery aside and destroying the enemies, chests and
 * custom objects. Entries can go empty when their object is destroyed, hence the many null tests.
 */
#include "run/rooms/active_room.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/utilities/core_extensions.h"
#include "enemies/base_enemy_behavior.h"
#include "enemies/enemies_database.h"
#include "player/abilities/ability_flags.h"
#include "run/chests/abstract_chest_behavior.h"
#include "run/levels/level_controller.h"
#include "run/rooms/exit_point_behaviour.h"

namespace Corvane::LevelSystem {

using namespace Brakkan;

namespace {

Object& Spawn(const ObjectTemplate& prefab, const EntityPose& pose, const Object& root) {
    Object& object = prefab.Instantiate(pose.position, pose.rotation, &root.GetTransform());
    object.GetTransform().SetLocalScale(pose.scale);
    // Makes the copy active even if its template is not.
    object.SetActive(true);
    return object;
}

// Destruction waits for the end of the frame, by which time the next room's navigation mesh has been asked for.
void Remove(Object& object) {
    object.SetActive(false);
    Destroy(object);
}

void ShareOut(const DropData& drop, const ActiveRoom::EnemyList& enemies) {
    const std::string currency = EnumName(drop.CurrencyType);
    const std::vector<int> parts = LevelController::SplitIntEqually(drop.Amount, static_cast<int>(enemies.size()));
    Log::Info("[InitDrop] Splitting {0} {1} across {2} enemies → Parts={3}", drop.Amount, currency, enemies.size(),
              fmt::format("{}", fmt::join(parts, ",")));
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Part and enemy are matched by index, so the split must not give more parts than there
        // are enemies, and each of those entries must still be set.
        enemies[index]->AddDrop(DropData::OfCurrency(drop.CurrencyType, parts[index]));
        Log::Info("[InitDrop] Enemy {0} gets {1} {2}", index, parts[index], currency);
    }
}

void GiveWhole(const DropData& drop) {
    // The choice does not depend on what an enemy already carries, so two special rewards go to
    // the same one. Without enemies the reward is passed over.
    BaseEnemyBehavior* enemy = ActiveRoom::GetEnemyForSpecialReward();
    if (!enemy) return;
    enemy->AddDrop(drop);
    Log::Info("[InitDrop] Special reward given to enemy {0} → {1}, Amount={2}", enemy->ObjectName(),
              EnumName(drop.DropType), drop.Amount);
}

void FillChest(AbstractChestBehavior& chest, std::size_t index, const std::vector<DropData>& drops) {
    Log::Info("[InitDrop] Chest[{0}] Init with {1} drops", index, drops.size());
    for (const DropData& drop : drops) {
        Log::Info("[InitDrop]   ChestDrop → Type={0}, Currency={1}, Amount={2}", EnumName(drop.DropType),
                  EnumName(drop.CurrencyType), drop.Amount);
    }
    chest.Init(drops);
}

}  // namespace

void ActiveRoom::Init(Object& root) {
    // Init only forgets the previous room's objects and removes none of them, so Unload has to run
    // before it.
    levelObject = root;
    activeObjects.clear();
    enemies.clear();
    chests.clear();
    exitPoints.clear();
    customObjects.clear();
}

void ActiveRoom::Unload() {
    // Each list is emptied before its objects are dealt with, so code that runs during the
    // teardown finds no half-removed entries in it.
    for (Object* item : std::exchange(activeObjects, {})) {
        if (!item) continue;
        item->SetActive(false);
        // Scenery belongs to its pool, so it is switched off and taken out from under the root
        // instead of being destroyed.
        item->GetTransform().SetParent(nullptr);
    }
    for (const AbstractChestBehavior* chest : std::exchange(chests, {})) {
        if (chest) Remove(chest->GetObject());
    }
    ClearEnemies();
    for (ExitPointBehaviour* exit : std::exchange(exitPoints, {})) {
        if (exit) exit->Unload();
    }
    UnloadCustomObjects();
}

void ActiveRoom::SetLevelData(int worldIndex, int levelIndex) {
    currentWorldIndex = worldIndex;
    currentLevelIndex = levelIndex;
}

void ActiveRoom::ClearLevelData() {
    // The world and level indices are kept, so they still name the last level after this.
    roomData = nullptr;
    levelData = nullptr;
}

void ActiveRoom::SpawnItem(const LevelItem& item, const ItemEntityData& entity) {
    Object* object = item.pool->GetPooledObject();
    // If the pool has nothing to give, the item is left out of the room.
    if (!object) return;
    Transform& transform = object->GetTransform();
    transform.SetParent(&levelObject->GetTransform());
    transform.SetPositionAndRotation(entity.position, entity.rotation);
    transform.SetLocalScale(entity.scale);
    activeObjects.emplace_back(object);
}

BaseEnemyBehavior& ActiveRoom::SpawnEnemy(EnemyData& enemyData, const EnemyEntityData& entity, bool isActive) {
    Ref<BaseEnemyBehavior> enemy;
    CacheComponent(Spawn(enemyData.prefab, entity, *levelObject), enemy);
    enemy->SetEnemyData(enemyData, entity.IsElite);

    const std::vector<Vector3>& path = entity.PathPoints;
    enemy->SetPatrollingPoints(path);
    // A patrolling enemy starts halfway along its first stretch, not at its own position: points
    // (0, 0, 0) and (4, 0, 2) put it at (2, 0, 1). With fewer than two points it stays where it
    // was spawned.
    if (path.size() >= 2) enemy->GetTransform().SetPosition((path[0] + path[1]) * 0.5f);

    // Data, path and position are set before this. An inactive enemy is listed all the same and
    // waits for ActivateEnemies.
    if (isActive) enemy->Init();
    enemies.push_back(enemy);
    return *enemy;
}

void ActiveRoom::SpawnChest(const ChestEntityData& entity, const ChestData& chestData) {
    Ref<AbstractChestBehavior> chest;
    if (CacheComponent(Spawn(chestData.prefab, entity, *levelObject), chest)) chests.push_back(chest);
}

void ActiveRoom::SpawnCustomObject(const CustomObjectData& objectData) {
    customObjects.emplace_back(Spawn(objectData.PrefabRef, objectData, *levelObject));
}

void ActiveRoom::RegisterExitPoint(ExitPointBehaviour& exitPoint) {
    exitPoints.emplace_back(exitPoint);
    exitPoint.Init();
}

void ActiveRoom::UnloadCustomObjects() {
    for (Object* object : std::exchange(customObjects, {})) {
        if (object) Remove(*object);
    }
}

void ActiveRoom::ActivateEnemies() {
    // Loops over a copy, so that an enemy which adds to or clears the list while starting up does
    // not upset the loop. Enemies added meanwhile are not started by this pass.
    for (BaseEnemyBehavior* enemy : EnemyList(enemies)) {
        if (!enemy) continue;
        // Freezing wins if both flags are set.
        if (AbilityFlags::IsFreez) {
            enemy->Initialisefreez();
        } else if (AbilityFlags::IsInvisible) {
            enemy->InitialiseInvisible();
        } else {
            enemy->Init();
        }
    }
}

void ActiveRoom::ClearEnemies() {
    for (BaseEnemyBehavior* enemy : std::exchange(enemies, {})) {
        if (!enemy) continue;
        // The enemy is unloaded while its object is still active, and removed after that.
        enemy->Unload();
        Remove(enemy->GetObject());
    }
}

std::vector<BaseEnemyBehavior*> ActiveRoom::GetAliveEnemies() {
    std::vector<BaseEnemyBehavior*> alive;
    for (BaseEnemyBehavior* enemy : enemies) {
        if (enemy && !enemy->IsDead()) alive.push_back(enemy);
    }
    return alive;
}

bool ActiveRoom::AreAllEnemiesDead() {
    // True for a room without enemies. It asks IsDefeated where GetAliveEnemies asks IsDead, so do
    // not swap one test for the other.
    return std::ranges::none_of(enemies, [](const BaseEnemyBehavior* enemy) { return enemy && !enemy->IsDefeated(); });
}

BaseEnemyBehavior* ActiveRoom::GetEnemyForSpecialReward() {
    // The tiers are the outer loop, so a boss at the end of the list still comes before an elite
    // at its start.
    for (const EnemyTier tier : {EnemyTier::Boss, EnemyTier::Elite}) {
        for (BaseEnemyBehavior* enemy : enemies) {
            if (enemy && enemy->Tier() == tier) return enemy;
        }
    }

    BaseEnemyBehavior* farthest = nullptr;
    for (BaseEnemyBehavior* enemy : enemies) {
        if (!enemy) continue;
        // Only a greater z replaces the pick, so the first of equals stays: for 3, 8 and 8 it is
        // the second enemy.
        if (!farthest || enemy->GetTransform().Position().z > farthest->GetTransform().Position().z) farthest = enemy;
    }
    return farthest;
}

void ActiveRoom::InitDrop(const std::vector<DropData>& enemyDrop,
                          const std::vector<std::vector<DropData>>& chestDrops) {
    Log::Info("[InitDrop] Resetting drops for {0} drop count {1} enemies and {2} chests", enemies.size(),
              enemyDrop.size(), chests.size());
    // Three entries give min(3, 2) = 2. The third is ignored, whatever its type, and the caller's
    // list is not changed.
    const std::size_t carried = std::min(enemyDrop.size(), kMostEnemyDrops);
    if (carried < enemyDrop.size()) Log::Info("[InitDrop] Trimmed enemyDrop list to 2 items → Count={0}", carried);

    // Clears what an earlier call handed out, so that rewards do not pile up.
    for (const auto& enemy : enemies) enemy->ResetDrop();
    for (std::size_t index = 0; index < carried; ++index) {
        const DropData& drop = enemyDrop[index];
        Log::Info("[InitDrop] EnemyDrop[{0}] → Type={1}, Currency={2}, Amount={3}", index, EnumName(drop.DropType),
                  EnumName(drop.CurrencyType), drop.Amount);
        if (drop.DropType == DropableItemType::Currency) {
            ShareOut(drop, enemies);
        } else {
            GiveWhole(drop);
        }
    }

    for (std::size_t index = 0; index < chests.size(); ++index) {
        // Lists and chests are matched by index. With three chests and two lists the last chest is
        // still initialised, with no drops, and a list beyond the last chest is not used.
        FillChest(*chests[index], index, index < chestDrops.size() ? chestDrops[index] : std::vector<DropData>());
    }
    Log::Info("[InitDrop] Distribution complete ✅");
}

}  // namespace Corvane::LevelSystem
