/*
 * Holds the claims that credit something other than the item's own id, and the drawing behind
 * random items. Both forms of GetItem rely on Draw, and only the one without an amount claims the
 * result.
 */
#include "economy/items/item_kinds.h"

#include "core/utilities/random_helper.h"
#include "economy/items/inventory.h"
#include "economy/player_level/level_progress_data.h"
#include "economy/registry/economy_resources.h"

namespace {

constexpr int kMostDraws = 10;

bool IsRandom(const Item& item) {
    return dynamic_cast<const RandomItem*>(&item) != nullptr;
}

}  // namespace

void EXPItem::Claim(int amount) {
    EconomyResources::LevelProgress().AddExp(amount);
}

void GemIG::Claim(int amount) {
    EconomyResources::GetInventory().Add(ConstantItemID::GemId, amount);
}

std::vector<Item*> RandomItem::GetItem(int amount) const {
    std::vector<Item*> drawn;
    for (int count = 0; count < amount; ++count) {
        if (Item* item = Draw()) drawn.push_back(item);
    }
    return drawn;
}

Item* RandomItem::GetItem() const {
    Item* item = Draw();
    if (item) item->Claim(1);
    return item;
}

Item* RandomItem::Draw() const {
    if (!materialCollector) return nullptr;
    const auto& items = materialCollector->Items();
    // This is also true of an empty list, so the code below has at least one entry that isn't
    // random.
    if (std::ranges::all_of(items, [](const auto& item) { return IsRandom(*item); })) return nullptr;

    // Random entries are passed over rather than opened. The limit keeps a run of them from
    // holding the loop up.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        Item& item = **Helper::RandomHelper::RandomInCollection(items);
        if (!IsRandom(item)) return &item;
    }
    return items.front().get();
}
