#pragma once

#include "economy/items/item_stack.h"

namespace Gear_Data {

// One level of a piece or a slot: what it sells for, and what the step to the next one costs.
struct LevelGear {
    const std::vector<ItemClaim>& SellPrices() const { return sellPrices; }
    const std::vector<ItemStack>& EnhanceRequire() const { return enhanceRequire; }
    const ItemStack& PriceUpgrade() const { return priceUpgrade; }

    // The item inventory holds the price and the materials.
    bool Enhanceable() const;

    std::vector<ItemClaim> sellPrices;
    std::vector<ItemStack> enhanceRequire;
    ItemStack priceUpgrade;
    FIELDS(sellPrices, enhanceRequire, priceUpgrade)
};

}  // namespace Gear_Data
