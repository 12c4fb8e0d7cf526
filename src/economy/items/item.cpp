/*
 * Credits a plain item to the inventory, and reads a family of items by building each entry as the
 * class that its kind names. The kinds must be registered before the entries are read.
 */
#include "economy/items/item.h"

#include "economy/items/inventory.h"
#include "economy/items/item_kinds.h"
#include "economy/registry/economy_resources.h"
#include "economy/registry/record_kinds.h"

void Item::Claim(int amount) {
    EconomyResources::GetInventory().Add(id, amount);
}

void ItemCollector::Fields(Archive& archive) {
    archive.Field("nameCollector", nameCollector);
    if (!archive.Has("items")) return;

    // Gear and skills are items too; GameResources registers those kinds.
    RecordKinds<Item>::Register<Item, EXPItem, GemIG, ChipIG, MaterialIG, HealItem, ModItem, XPItem, ShipClaimItem,
                                GearClaimItem, RandomGearClaimItem, RandomItem>();
    Archive list = archive.Member("items");
    // A second read replaces the list. ItemDatabase keeps plain pointers to these items, so it
    // must be initialized again afterwards.
    items.clear();
    for (std::size_t index = 0; index < list.ListSize(); ++index) {
        Archive entry = list.Element(index);
        items.push_back(RecordKinds<Item>::Read(entry));
    }
}
