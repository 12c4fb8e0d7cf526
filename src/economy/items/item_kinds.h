#pragma once

#include "economy/items/item.h"
#include "engine/storage/assets.h"

// Experience for the player level.
class EXPItem : public Item {
public:
    void Claim(int amount) override;
};

// A gem as it is found in a level. It is counted with the other gems.
class GemIG : public Item {
public:
    void Claim(int amount) override;
};

// The base of items that only stand for something: claiming one adds nothing.
class TokenItem : public Item {
public:
    void Claim(int /*amount*/) override {}
};

class ChipIG : public TokenItem {};
class ModItem : public TokenItem {};
class XPItem : public TokenItem {};

class HealItem : public TokenItem {
public:
    float percentHeal = 0.0f;  // from 0 to 1
    FIELDS_AFTER(Item, percentHeal)
};

class MaterialIG : public TokenItem {
public:
    float percentHeal = 0.0f;  // from 0 to 1
    FIELDS_AFTER(Item, percentHeal)
};

class ShipClaimItem : public TokenItem {
public:
    int IdShip() const { return idShip; }
    FIELDS_AFTER(Item, idShip)

private:
    int idShip = 0;
};

// Stands for a piece of gear of a given rank.
class GearClaimItem : public TokenItem {
public:
    int rankIndex = 0;
    int gear = 0;  // the id of its definition
    FIELDS_AFTER(Item, rankIndex, gear)
};

class RandomGearClaimItem : public TokenItem {
public:
    int rankIndex = 0;
    AssetLink<ItemCollector> gearColletor;
    FIELDS_AFTER(Item, rankIndex, gearColletor)
};

// Stands for any item of a collector. When the collector has nothing to draw it gives nothing.
class RandomItem : public TokenItem {
public:
    explicit RandomItem(ItemCollector* collector = nullptr) : materialCollector(collector) {}

    ItemCollector* MaterialCollector() const { return materialCollector; }

    // Draws that many, without claiming them.
    virtual std::vector<Item*> GetItem(int amount) const;
    // Draws one and claims it.
    virtual Item* GetItem() const;

    FIELDS_AFTER(Item, materialCollector)

private:
    Item* Draw() const;

    AssetLink<ItemCollector> materialCollector;
};
