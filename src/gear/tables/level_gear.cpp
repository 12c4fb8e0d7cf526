/*
 * Tests each cost of a level against the item inventory; with no materials listed, the price alone
 * decides.
 */
#include "gear/tables/level_gear.h"

#include <algorithm>

#include "economy/items/inventory.h"
#include "gear/registry/game_resources.h"

bool Gear_Data::LevelGear::Enhanceable() const {
    const Inventory& inventory = GameResources::Instance().GetInventory();
    const auto isHeld = [&inventory](const ItemStack& cost) { return inventory.EnoughPrice(cost); };
    return std::ranges::all_of(enhanceRequire, isHeld) && isHeld(priceUpgrade);
}
