#pragma once

#include "engine/render/sprite.h"
#include "engine/storage/record.h"

class IItem;

// So many of one item. An id that the database does not know has no item, and an empty name, description and icon.
class IItemInstance {
public:
    virtual ~IItemInstance() = default;

    virtual int Id() const = 0;
    virtual int Amount() const = 0;

    IItem* GetItem() const;
    std::string Name() const;
    std::string Description() const;
    Sprite Icon() const;
    bool IsEmpty() const { return Id() == 0 || Amount() <= 0; }

private:
    mutable IItem* item = nullptr;
};

// A price, a reward or a holding.
class ItemStack : public IItemInstance {
public:
    static const ItemStack Empty;

    ItemStack() = default;
    ItemStack(int itemId, int amount) : i(itemId), a(amount) {}

    int Id() const override { return i; }
    int Amount() const override { return a; }
    void SetAmount(int amount) { a = amount; }

    std::string ToString() const;
    std::string ToShortString() const;

    FIELDS(i, a)

private:
    int i = 0;
    int a = 0;
};

// The inventory's live count of one item.
class ItemSlot : public ItemStack {
public:
    using ItemStack::ItemStack;

    void Stack(int amount);
    void Destack(int amount);  // stops at 0
    std::string Save2Json() const { return ToJson(*this); }
};

// So many of an item that the player is owed. What claiming does is up to the item.
class ItemClaim : public IItemInstance {
public:
    ItemClaim() = default;
    ItemClaim(int itemId, int itemAmount) : id(itemId), amount(itemAmount) {}

    int Id() const override { return id; }
    void SetId(int value) { id = value; }
    int Amount() const override { return amount; }
    void SetAmount(int value) { amount = value; }

    virtual void Claim() const;
    // The amount times `multi`, rounded half to even.
    void Claim(float multi) const;

    FIELDS(id, amount)

private:
    int id = 0;
    int amount = 0;
};
