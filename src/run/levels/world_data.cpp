/*
 * Builds a world's table of placeable items from its legend and looks them up by hash. Fields
 * makes the list afresh, Init indexes it, and LoadWorld and UnloadWorld give the items their pools
 * and take them away. The index points into the list, so Init has to run after Fields, and the
 * list must not grow or move afterwards.
 */
#include "run/levels/world_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "run/levels/room_map.h"

namespace Corvane::LevelSystem {
namespace {

std::vector<LevelItem> ItemsOf(const RoomLegend& legend) {
    std::vector<LevelItem> items;
    for (const ObjectTemplate& prefab : legend.Items()) {
        // A template that serves both as a prop and as a surrounding piece counts as an obstacle.
        const bool isProp = std::ranges::any_of(legend.props, [&](const auto& prop) { return prop.second == prefab; });
        items.push_back({prefab, ItemHash(prefab), isProp ? LevelItemType::Obstacle : LevelItemType::Environment, {}});
    }
    return items;
}

}  // namespace

void WorldData::Init() {
    for (LevelData* level : levels) level->Init(*this);

    itemsDisctionary.clear();
    for (LevelItem& item : items) {
        // The first item keeps the hash and a second one with it throws, as a room that holds only
        // the hash could not tell them apart.
        if (itemsDisctionary.emplace(item.hash, &item).second) continue;
        throw AssetError(fmt::format("World {}: the hash of item {} is taken", name, item.prefab.Name()));
    }
}

void WorldData::LoadWorld() {
    for (LevelItem& item : items) {
        if (!item.pool) item.pool = std::make_unique<Pool>(item.prefab, "WorldItem_" + item.prefab.Name());
    }
}

void WorldData::UnloadWorld() {
    for (LevelItem& item : items) {
        // The manager is given the pool while it still exists, so the reset comes second.
        if (item.pool) PoolManager::DestroyPool(item.pool.get());
        item.pool.reset();
    }
}

LevelItem* WorldData::GetLevelItem(int hash) const {
    const auto found = itemsDisctionary.find(hash);
    return found == itemsDisctionary.end() ? nullptr : found->second;
}

void WorldData::Fields(Archive& archive) {
    archive.FieldList(
        "name, previewSprite, uniqueWorldMusicClip, worldType, levels, worldCustomObjects, cityPrefab, "
        "GlobalvolumePrefab, backGround, IsDesert",
        name, previewSprite, uniqueWorldMusicClip, worldType, levels, worldCustomObjects, cityPrefab,
        GlobalvolumePrefab, backGround, IsDesert);
    archive.Field("roomEnvPresets", roomEnvPresets);
    const bool hasGap = std::ranges::any_of(levels, [](const LevelData* level) { return level == nullptr; });
    archive.Require(!levels.empty() && !hasGap, "the names of one or more levels");

    AssetLink<RoomLegend> legend;
    archive.RequiredField("legend", legend);
    archive.Require(legend != nullptr, "the name of a legend");
    items = ItemsOf(*legend);
}

}  // namespace Corvane::LevelSystem
