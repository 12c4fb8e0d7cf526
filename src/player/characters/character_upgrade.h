#pragma once

#include "economy/currencies/currency_type.h"
#include "player/common/key_powers.h"

namespace Corvane::Brakkan {

// What a character brings to a run at one level.
struct CharacterStats {
    int health = 0;
    float bulletDamageMultiplier = 1.0f;
    int power = 0;
    int keyUpgradeNumber = kNoKeyUpgrade;

    FIELDS(health, bulletDamageMultiplier, power, keyUpgradeNumber)

    int Health() const { return health; }
    float BulletDamageMultiplier() const { return bulletDamageMultiplier; }
    int Power() const { return power; }
    int KeyUpgradeNumber() const { return keyUpgradeNumber; }
};

// One level of a character, with the price of reaching it.
struct CharacterUpgrade {
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    CharacterStats stats;
    bool changeStage = false;  // from this level on the character has the look at `stageIndex`
    int stageIndex = -1;

    FIELDS(currencyType, price, stats, changeStage, stageIndex)
};

}  // namespace Corvane::Brakkan
