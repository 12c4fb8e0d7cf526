#pragma once

#include "economy/items/constant_item_id.h"
#include "economy/items/item_stack.h"
#include "economy/registry/saved_record.h"
#include "engine/scene/callback.h"

// The items that the player holds, saved under "ivt". They have nothing to do with coins and building resources.
// Every change dispatches OnInventoryChanged, and then the item's own key if it has one. Counts saturate.
class Inventory : public ISavedRecord {
public:
    struct SaveDataModel {
        std::vector<ItemSlot> i;
        FIELDS(i)
    };

    // An id that the database does not know is skipped. A negative amount may take the count below 0.
    virtual void Add(int id, int amount);
    virtual void Add(const std::vector<ItemStack>& items);
    // These stop at 0.
    virtual void Remove(int id, int amount);
    virtual void Remove(const std::vector<ItemStack>& items);
    // Adds without events.
    void AddInitialize(const std::vector<ItemStack>& items);

    // Never null. For a held id it is the live slot; an infinite id has the largest amount there is.
    virtual std::shared_ptr<ItemStack> GetItem(int id) const;
    const std::vector<std::shared_ptr<ItemSlot>>& GetAllItem() const { return slots; }

    bool IsInfinite(int id) const;
    void AddInfiniteItem(int id);
    void RemoveInfiniteItem(int id);

    bool EnoughPrice(const ItemStack& price) const;
    // Pays the price if it can.
    void EnoughPrice(const ItemStack& price, const Callback<>& onEnough, const Callback<>& onFail);

    // The items of the seasonal events. Adding one dispatches its key twice.
    void AddHTicket(int amount) { AddSeasonal(ConstantItemID::HTicket, amount); }
    void AddHCandy(int amount) { AddSeasonal(ConstantItemID::HCandy, amount); }
    void AddXTicket(int amount) { AddSeasonal(ConstantItemID::XTicket, amount); }
    void AddXCandy(int amount) { AddSeasonal(ConstantItemID::XCandy, amount); }
    std::shared_ptr<ItemStack> GetHTicket() const { return GetItem(ConstantItemID::HTicket); }
    std::shared_ptr<ItemStack> GetHCandy() const { return GetItem(ConstantItemID::HCandy); }
    std::shared_ptr<ItemStack> GetXTicket() const { return GetItem(ConstantItemID::XTicket); }
    std::shared_ptr<ItemStack> GetXCandy() const { return GetItem(ConstantItemID::XCandy); }

    std::string SaveToJson() override;
    // Adds to what is held already.
    bool LoadFromJson(std::string_view json) override;
    // The slots as a bare list, which is not stored anywhere.
    std::string Save2Json() const { return ToJson(slots); }
    void LoadFJson(std::string_view list);
    void Reload() { slots.clear(); }

    // For developers: grants plenty of everything, and five seconds later all gear at every rank.
    void OnDebugEnable();
    // How that reaches the gear inventory, given an id and a rank. The registry sets it.
    static inline Callback<int, int> grantGear;

    FIELDS(infiniteItemIds)

private:
    std::shared_ptr<ItemSlot> FindSlot(int id) const;
    bool Store(int id, int amount);
    void AddSeasonal(int id, int amount);
    static void DispatcherEvent(int id);

    std::vector<std::shared_ptr<ItemSlot>> slots;  // in the order they were first filled
    std::vector<int> infiniteItemIds;
};
