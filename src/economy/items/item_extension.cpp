/*
 * Opening swaps random items for what they draw, and stacking merges claims of the same id. The
 * claim form draws through the GetItem that also claims, while the item form uses the one that
 * only picks.
 */
#include "economy/items/item_extension.h"

#include <algorithm>

#include "economy/items/item_kinds.h"

namespace ItemExtension {

// Drawn claims are already paid, so claiming them again would pay twice. A claim on any other item
// comes back unpaid.
std::vector<ItemClaim> Open(const ItemClaim& claim) {
    const auto* random = dynamic_cast<const RandomItem*>(claim.GetItem());
    if (!random) return {claim};

    std::vector<ItemClaim> opened;
    for (int count = 0; count < claim.Amount(); ++count) {
        // A collector with nothing to draw adds no claim, so the result may be empty.
        if (const Item* drawn = random->GetItem()) opened.emplace_back(drawn->Id(), 1);
    }
    return opened;
}

std::vector<ItemClaim> Open(const std::vector<ItemClaim>& claims) {
    std::vector<ItemClaim> opened;
    for (const ItemClaim& claim : claims) std::ranges::copy(Open(claim), std::back_inserter(opened));
    return opened;
}

std::vector<Item*> Open(Item& item, int amount) {
    if (const auto* random = dynamic_cast<const RandomItem*>(&item)) return random->GetItem(amount);
    return {&item};
}

std::vector<Item*> Open(const std::vector<Item*>& items) {
    std::vector<Item*> opened;
    for (Item* item : items) std::ranges::copy(Open(*item, 1), std::back_inserter(opened));
    return opened;
}

std::vector<ItemClaim> Stack(const std::vector<ItemClaim>& claims) {
    std::vector<ItemClaim> merged;
    for (const ItemClaim& claim : claims) {
        // Claims of 5, 3 and 4 for the ids 1, 2 and 1 become 9 of id 1 and 3 of id 2.
        const auto same = std::ranges::find(merged, claim.Id(), &ItemClaim::Id);
        if (same == merged.end()) {
            merged.push_back(claim);
        } else {
            same->SetAmount(SaturatingAdd(same->Amount(), claim.Amount()));
        }
    }
    return merged;
}

}  // namespace ItemExtension
