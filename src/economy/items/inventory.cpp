/*
 * Keeps one slot for each item id and reports changes through the event dispatcher. Adding goes
 * through Store, which checks the database and then stacks on the slot or opens a new one; loading
 * takes the same path without the events. Removing lowers a slot but leaves it in the list. The
 * infinite ids are a separate list that alters what GetItem reports, and with it what the player
 * can afford.
 */
#include "economy/items/inventory.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "economy/items/item_database.h"
#include "engine/motion/motion.h"

using Halvek::EventDispatcher;

namespace {

// Materials share one key, chosen by range. An id without a key yields nothing, and its changes
// are then reported by the general event alone.
std::optional<int> ChangeKey(int id) {
    switch (id) {
        case ConstantItemID::ChipId: return EventKey::OnChipChanged;
        case ConstantItemID::GemId: return EventKey::OnGemChanged;
        case ConstantItemID::EnergyId: return EventKey::OnEnergyChanged;
        case ConstantItemID::HTicket: return EventKey::OnHTicketChanged;
        case ConstantItemID::HCandy: return EventKey::OnHCandyChanged;
        case ConstantItemID::XTicket: return EventKey::OnXTicketChanged;
        case ConstantItemID::XCandy: return EventKey::OnXCandyChanged;
        default: break;
    }
    if (id >= ConstantItemID::WeaponryMatId && id <= ConstantItemID::RandomMatId) return EventKey::OnMaterialChanged;
    return std::nullopt;
}

void DispatchChangeKey(int id) {
    if (const std::optional<int> key = ChangeKey(id)) EventDispatcher::Instance().Dispatch(*key);
}

// Covers 24 ids, since the last range has four where the others have five, at 5 ranks each: 120
// grants. The callback must be set by then.
void GrantAllGear() {
    constexpr int kRanks = 5;
    constexpr std::pair<int, int> kIdRanges[] = {{2001, 2005}, {2101, 2105}, {2201, 2205}, {2301, 2305}, {2401, 2404}};
    for (const auto& [first, last] : kIdRanges) {
        for (int id = first; id <= last; ++id) {
            for (int rank = 0; rank < kRanks; ++rank) Inventory::grantGear(id, rank);
        }
    }
}

}  // namespace

void Inventory::Add(int id, int amount) {
    if (Store(id, amount)) DispatcherEvent(id);
}

void Inventory::Add(const std::vector<ItemStack>& items) {
    for (const ItemStack& stack : items) Add(stack.Id(), stack.Amount());
}

// An id without a slot causes no event, while a held one reports a change even if its count was 0
// already.
void Inventory::Remove(int id, int amount) {
    const std::shared_ptr<ItemSlot> slot = FindSlot(id);
    if (!slot) return;
    slot->Destack(amount);
    DispatcherEvent(id);
}

void Inventory::Remove(const std::vector<ItemStack>& items) {
    for (const ItemStack& stack : items) Remove(stack.Id(), stack.Amount());
}

// Nothing is spent below none, so a stored amount below 0 is not one that the game wrote.
void Inventory::AddInitialize(const std::vector<ItemStack>& items) {
    for (const ItemStack& stack : items) Store(stack.Id(), std::max(stack.Amount(), 0));
}

// The infinite check comes first, so it hides the real count. Only the held slot is shared with
// the inventory: changing either of the other two results has no effect on what the player holds.
std::shared_ptr<ItemStack> Inventory::GetItem(int id) const {
    if (IsInfinite(id)) return std::make_shared<ItemStack>(id, std::numeric_limits<int>::max());
    if (std::shared_ptr<ItemSlot> slot = FindSlot(id)) return slot;
    return std::make_shared<ItemStack>(id, 0);
}

bool Inventory::IsInfinite(int id) const {
    return std::ranges::find(infiniteItemIds, id) != infiniteItemIds.end();
}

void Inventory::AddInfiniteItem(int id) {
    if (!IsInfinite(id)) infiniteItemIds.push_back(id);
}

void Inventory::RemoveInfiniteItem(int id) {
    std::erase(infiniteItemIds, id);
}

bool Inventory::EnoughPrice(const ItemStack& price) const {
    return GetItem(price.Id())->Amount() >= price.Amount();
}

// The price is gone and its events are dispatched before onEnough runs, so that callback sees the
// reduced count. On failure nothing has changed.
void Inventory::EnoughPrice(const ItemStack& price, const Callback<>& onEnough, const Callback<>& onFail) {
    if (!EnoughPrice(price)) return onFail();
    Remove(price.Id(), price.Amount());
    onEnough();
}

std::string Inventory::SaveToJson() {
    SaveDataModel saved;
    // Slots at 0 are written as well. The infinite ids are not part of this text.
    for (const auto& slot : slots) saved.i.push_back(*slot);
    return ToJson(saved);
}

bool Inventory::LoadFromJson(std::string_view json) {
    const auto saved = ParseSaved<SaveDataModel>(json);
    // Empty text counts as a successful load with nothing in it, while other text that can't be
    // parsed is a failure. Neither touches the slots.
    if (!saved) return json.empty();
    // Holding 10 and loading 5 gives 15, so call Reload first when the save should replace what is
    // held.
    AddInitialize({saved->i.begin(), saved->i.end()});
    return true;
}

void Inventory::LoadFJson(std::string_view list) {
    if (const auto stacks = ParseSaved<std::vector<ItemStack>>(list)) AddInitialize(*stacks);
}

void Inventory::OnDebugEnable() {
    Add(ConstantItemID::ChipId, 9'700'000);
    Add(ConstantItemID::GemId, 970'000);
    Add(ConstantItemID::EnergyId, 1000);
    Motion::After(5.0f, &GrantAllGear);
}

std::shared_ptr<ItemSlot> Inventory::FindSlot(int id) const {
    const auto slot = std::ranges::find(slots, id, &ItemSlot::Id);
    return slot == slots.end() ? nullptr : *slot;
}

// The result tells Add whether there is a change to report: an unknown id gets no slot and no
// event.
bool Inventory::Store(int id, int amount) {
    if (!ItemDatabase::Constains(id)) return false;
    if (const std::shared_ptr<ItemSlot> slot = FindSlot(id)) {
        slot->Stack(amount);
    } else {
        slots.push_back(std::make_shared<ItemSlot>(id, amount));
    }
    return true;
}

void Inventory::AddSeasonal(int id, int amount) {
    Add(id, amount);
    DispatchChangeKey(id);
}

void Inventory::DispatcherEvent(int id) {
    EventDispatcher::Instance().Dispatch(EventKey::OnInventoryChanged);
    DispatchChangeKey(id);
}
