/*
 * Builds one index from id to definition over the linked collectors and answers lookups from it.
 * The first lookup loads the asset unless Initialize has already supplied one. While the asset is
 * missing, each lookup tries to load it again.
 */
#include "economy/items/item_database.h"

#include "core/logging/logs.h"
#include "economy/registry/cache_loader.h"

using Halvek::Logs;

ItemDatabase* ItemDatabase::Instance() {
    if (instance) return instance;
    if (ItemDatabase* asset = CacheLoader<ItemDatabase>().GetRef()) {
        Initialize(asset);
    } else {
        Logs::LogError("[DATABASE] The asset ItemDatabase no found!");
    }
    return instance;
}

// A null argument leaves the present database in place, and passing the same one again rebuilds
// its index.
void ItemDatabase::Initialize(ItemDatabase* data) {
    if (!data) {
        Logs::LogError("[DATABASE] The ItemDatabase is null!");
        return;
    }
    instance = data;
    instance->OnInitialize();
}

Item* ItemDatabase::Find(int id) {
    const ItemDatabase* database = Instance();
    if (!database) return nullptr;
    const auto entry = database->itemDictionary.find(id);
    return entry == database->itemDictionary.end() ? nullptr : entry->second;
}

bool ItemDatabase::TryGetItem(int id, Item*& item) {
    item = Find(id);
    return item != nullptr;
}

void ItemDatabase::OnInitialize() {
    itemDictionary.clear();
    for (const ItemCollector* collector : collectors) {
        if (!collector) continue;
        // try_emplace leaves an existing entry alone, which is what makes the first collector win.
        for (const auto& item : collector->Items()) itemDictionary.try_emplace(item->Id(), item.get());
    }
}
