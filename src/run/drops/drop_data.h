#pragma once

#include "economy/currencies/currency_type.h"
#include "engine/storage/assets.h"

namespace Corvane::Brakkan {
class CharacterData;
class WeaponData;
}  // namespace Corvane::Brakkan

namespace Corvane::LevelSystem {

enum class DropableItemType { None = -1, Currency = 0, WeaponCard = 1, Heal = 2, Weapon = 3, Character = 4 };
ENUM_NAMES(DropableItemType, None, Currency, WeaponCard, Heal, Weapon, Character)

// One reward of a level, a room, an enemy or a chest.
struct DropData {
    DropableItemType DropType = DropableItemType::Currency;
    Corvane::CurrencyType CurrencyType = Corvane::CurrencyType::Coins;
    AssetLink<Brakkan::WeaponData> Weapon = nullptr;  // of a weapon or a weapon card
    int Amount = 0;                                   // of the currency, of cards, or of health
    AssetLink<Brakkan::CharacterData> Character = nullptr;
    int Level = 0;  // of a dropped weapon or character

    static DropData OfCurrency(Corvane::CurrencyType currency, int amount) {
        return {.CurrencyType = currency, .Amount = amount};
    }

    DropData Clone() const { return *this; }
    bool IsCurrency(Corvane::CurrencyType currency) const {
        return DropType == DropableItemType::Currency && CurrencyType == currency;
    }

    void Fields(Archive& archive);
    void AfterRead(const Archive& archive) const;
};

}  // namespace Corvane::LevelSystem
