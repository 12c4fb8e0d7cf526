#pragma once

#include "run/drops/base_drop_behavior.h"

namespace Corvane::Brakkan {

// Coins or building resources. Ordinary coins only count towards the run's counter; everything else is credited.
class CurrencyDropBehavior : public BaseDropBehavior {
public:
    void SetCurrencyData(CurrencyType type, int value);
    void ApplyReward(bool autoReward = false) override;

private:
    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;
};

// Health. It stays on the ground while the character has no use for it.
class HealDropBehaviour : public BaseDropBehavior {
public:
    void SetData(int value) { amount = value; }
    bool IsPickable(const CharacterBehaviour& character) const override;
    void ApplyReward(bool autoReward = false) override;

private:
    int amount = 0;
};

// Another gun, for the rest of the run.
class WeaponDropBehavior : public BaseDropBehavior {
public:
    void SetWeaponData(WeaponData* data, int level);
    void ApplyReward(bool autoReward = false) override;

private:
    WeaponData* weapon = nullptr;
    int weaponLevel = 0;
};

// Another character's look and stats, for the rest of the run.
class CharacterDropBehavior : public BaseDropBehavior {
public:
    void SetCharacterData(CharacterData* data, int level);
    void ApplyReward(bool autoReward = false) override;

private:
    CharacterData* character = nullptr;
    int characterLevel = 0;
};

}  // namespace Corvane::Brakkan
