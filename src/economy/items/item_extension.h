#pragma once

#include "economy/items/item.h"

// Turns lists of rewards into what the player sees of them.
namespace ItemExtension {

// Replaces a random item by one claim for each draw. What is drawn is credited at once.
std::vector<ItemClaim> Open(const ItemClaim& claim);
std::vector<ItemClaim> Open(const std::vector<ItemClaim>& claims);

// Replaces a random item by its draws, and credits nothing. Any other item is given once.
std::vector<Item*> Open(Item& item, int amount);
std::vector<Item*> Open(const std::vector<Item*>& items);

// Merges the claims of each id, in the order of their first appearance.
std::vector<ItemClaim> Stack(const std::vector<ItemClaim>& claims);

}  // namespace ItemExtension
