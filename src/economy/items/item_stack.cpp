/*
 * Finds an item's definition when it is first needed and does the arithmetic on counts.
 */
#include "economy/items/item_stack.h"

#include <fmt/format.h>

#include "economy/items/item_database.h"

const ItemStack ItemStack::Empty;

IItem* IItemInstance::GetItem() const {
    // The pointer is kept until the id changes. An unknown id is looked up again on each call.
    if (!item || item->Id() != Id()) item = ItemDatabase::Find(Id());
    return item;
}

std::string IItemInstance::Name() const {
    // GetItem must come first, as it refreshes the pointer that is then read.
    return GetItem() ? item->Name() : std::string();
}

std::string IItemInstance::Description() const {
    return GetItem() ? item->Description() : std::string();
}

Sprite IItemInstance::Icon() const {
    return GetItem() ? item->Icon() : Sprite();
}

std::string ItemStack::ToString() const {
    return fmt::format("{0} - {1}", Name(), a);
}

std::string ItemStack::ToShortString() const {
    return fmt::format("{0}{1}", i, a);
}

void ItemSlot::Stack(int amount) {
    SetAmount(SaturatingAdd(Amount(), amount));
}

void ItemSlot::Destack(int amount) {
    // Taking 5 from 3 gives -2, which becomes 0.
    SetAmount(std::max(0, SaturatingSubtract(Amount(), amount)));
}

void ItemClaim::Claim() const {
    if (IItem* claimed = GetItem()) claimed->Claim(amount);
}

void ItemClaim::Claim(float multi) const {
    // 5 times 0.5 is 2.5 and claims 2, while 5 times 1.5 is 7.5 and claims 8.
    if (IItem* claimed = GetItem()) claimed->Claim(RoundToInt(static_cast<float>(amount) * multi));
}
