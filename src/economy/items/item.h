#pragma once

#include "economy/items/item_stack.h"

class IItem {
public:
    virtual ~IItem() = default;

    virtual int Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual Sprite Icon() const = 0;
    // Gives the player that many.
    virtual void Claim(int amount) = 0;
};

// The definition of an item. A plain one is counted in the inventory; the kinds that derive from it differ in what
// claiming them does.
class Item : public IItem {
public:
    int Id() const override { return id; }
    void SetId(int value) { id = value; }
    const std::string& Name() const override { return displayName; }
    void SetName(std::string value) { displayName = std::move(value); }
    const std::string& Description() const override { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    Sprite Icon() const override { return icon; }
    const ItemStack& Price() const { return price; }

    void Claim(int amount) override;

    FIELDS(icon, id, displayName, description, price)

private:
    Sprite icon;
    int id = 1;
    std::string displayName;
    std::string description;
    ItemStack price;
};

// One family of items, such as the materials or the gear. Each entry of the file names its class under "kind".
class ItemCollector {
public:
    const std::string& NameCollector() const { return nameCollector; }
    const std::vector<std::shared_ptr<Item>>& Items() const { return items; }

    void Fields(Archive& archive);

private:
    std::string nameCollector = "other";
    std::vector<std::shared_ptr<Item>> items;
};
