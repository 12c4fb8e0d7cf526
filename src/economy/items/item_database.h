#pragma once

#include <unordered_map>

#include "economy/items/item.h"
#include "engine/storage/assets.h"

// Finds an item's definition by its id. Where two collectors define an id, the first holds.
class ItemDatabase {
public:
    static constexpr int NoneId = 0;

    // Null, with a line in the log, when the asset is missing.
    static ItemDatabase* Instance();
    static bool HasInstance() { return instance != nullptr; }
    static void Initialize(ItemDatabase* data);

    // Null for an unknown id.
    static Item* Find(int id);
    static bool TryGetItem(int id, Item*& item);
    static bool Constains(int id) { return Find(id) != nullptr; }
    static int GetCount() { return 0; }

    std::vector<AssetLink<ItemCollector>> collectors;
    FIELDS(collectors)

private:
    void OnInitialize();

    static inline ItemDatabase* instance = nullptr;
    std::unordered_map<int, Item*> itemDictionary;
};
