/*
 * Loads three data assets on first request and derives the passive income rates from the player's
 * level. Both rates stay at zero until the refresh runs, and do not follow a level change until it
 * runs again.
 */
#include "economy/registry/economy_resources.h"

#include "economy/items/inventory.h"
#include "economy/items/item_database.h"
#include "economy/player_level/level_progress_data.h"
#include "economy/registry/cache_loader.h"

namespace {

constexpr double kChipsAnHourPerLevel = 20.0;
constexpr float kChipsPerMaterial = 200.0f;

template <class T>
T& Resource() {
    static CacheLoader<T> loader;
    return loader.Require();
}

}  // namespace

Inventory& EconomyResources::GetInventory() {
    return Resource<Inventory>();
}

ItemDatabase& EconomyResources::GetItemDatabase() {
    return Resource<ItemDatabase>();
}

LevelProgressData& EconomyResources::LevelProgress() {
    return Resource<LevelProgressData>();
}

void EconomyResources::RefreshChipMaterialPerHour() {
    // At a current level of 4 this gives (4 + 1) * 20 = 100 chips an hour.
    const double chipsAnHour = (LevelProgress().GetCurrentLevel() + 1.0) * kChipsAnHourPerLevel;
    chipPerSecond = static_cast<float>(chipsAnHour) / static_cast<float>(Constant::HourToSecond);
    materialPerSecond = chipPerSecond / kChipsPerMaterial;
}
