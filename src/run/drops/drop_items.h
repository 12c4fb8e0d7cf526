#pragma once

#include <span>

#include "economy/currencies/currency.h"
#include "engine/scene/object_template.h"
#include "run/drops/drop_data.h"

namespace Corvane::LevelSystem {

// Knows the template of the pickups of one type of drop.
class IDropItem {
public:
    virtual ~IDropItem() = default;

    virtual DropableItemType DropItemType() const = 0;
    // Empty when there is none for this drop.
    virtual ObjectTemplate GetDropObject(const DropData& dropData) const = 0;
    virtual void Init() {}
    virtual void Unload() {}
};

class CurrencyDropItem : public IDropItem {
public:
    void SetCurrencies(std::span<const Currency> value) { currencies = value; }

    DropableItemType DropItemType() const override { return DropableItemType::Currency; }
    ObjectTemplate GetDropObject(const DropData& dropData) const override;

private:
    std::span<const Currency> currencies;
};

class WeaponDropItem : public IDropItem {
public:
    DropableItemType DropItemType() const override { return DropableItemType::Weapon; }
    ObjectTemplate GetDropObject(const DropData& dropData) const override;
};

class CharacterDropItem : public IDropItem {
public:
    DropableItemType DropItemType() const override { return DropableItemType::Character; }
    ObjectTemplate GetDropObject(const DropData& dropData) const override;
};

// One template for every drop of a type, from the drop settings.
class CustomDropItem : public IDropItem {
public:
    DropableItemType dropableItemType = DropableItemType::None;
    ObjectTemplate prefab;

    DropableItemType DropItemType() const override { return dropableItemType; }
    ObjectTemplate GetDropObject(const DropData& /*dropData*/) const override { return prefab; }

    FIELDS(dropableItemType, prefab)
};

}  // namespace Corvane::LevelSystem
