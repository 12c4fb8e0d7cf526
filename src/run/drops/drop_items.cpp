/*
 * Finds the pickup template for a drop: a currency drop searches the list it was given, while
 * weapon and character drops ask the data that the drop carries.
 */
#include "run/drops/drop_items.h"

#include "player/characters/character_data.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::LevelSystem {

ObjectTemplate CurrencyDropItem::GetDropObject(const DropData& dropData) const {
    // The first match wins. The span does not own its entries, so the list passed to SetCurrencies
    // has to outlive its use here.
    for (const Currency& currency : currencies) {
        if (currency.GetCurrencyType() == dropData.CurrencyType) return currency.Data().DropModel();
    }
    return {};
}

ObjectTemplate WeaponDropItem::GetDropObject(const DropData& dropData) const {
    return dropData.Weapon ? dropData.Weapon->DropPrefab() : ObjectTemplate();
}

ObjectTemplate CharacterDropItem::GetDropObject(const DropData& dropData) const {
    return dropData.Character ? dropData.Character->DropPrefab() : ObjectTemplate();
}

}  // namespace Corvane::LevelSystem
