#pragma once

#include "economy/currencies/currency_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/storage/record.h"

// An ability's number is its place in the manager's list, and a part of its preference keys.
enum class AbilityName { Shield, FireZone, Furyshots, Electriczone, Poisonzone, Storm, Health, Invisible, Freeze };
ENUM_NAMES(AbilityName, Shield, FireZone, Furyshots, Electriczone, Poisonzone, Storm, Health, Invisible, Freeze)

// One level of an ability. assets/data/abilities.json says what Range and Damage mean for each.
struct Abilities {
    Corvane::CurrencyType currencyType = Corvane::CurrencyType::Coins;
    int CoinsAmount = 0;  // its price
    float Duration = 0.0f;
    float Range = 0.0f;
    float Damage = 0.0f;

    bool Isbuy = false;

    FIELDS(currencyType, CoinsAmount, Duration, Range, Damage)
};

// An ability, and how far the player has bought it.
struct AbilityData {
    std::string Name;
    std::string Description;
    Sprite BG;
    Color color;                    // of its card
    ObjectTemplate Ability_Prefab;  // the shield, zone or storm that it spawns
    bool isNoRepeat = false;        // once taken, it is not offered again in that run
    AbilityName AbilityType = AbilityName::Shield;
    std::vector<Abilities> Upgrades;

    // The rest follows from the number of bought levels; see SetBoughtLevels.
    int CurrentBuy = 0;
    int TotalLocked = 0;  // the number of levels
    float Value = 0.0f;   // the bought share of them
    bool IsLocked = true;
    // The Duration, Damage and Range of the level in force.
    float Time_select = 0.0f;
    float damage_Value = 0.0f;
    float Range = 0.0f;

    FIELDS(Name, Description, BG, color, Ability_Prefab, isNoRepeat, AbilityType, Upgrades)
    void AfterRead(const Archive& archive) const;

    // A count outside its levels becomes the nearest one inside.
    void SetBoughtLevels(int count);
    const Abilities* LevelInForce() const;  // null while nothing is bought
    const Abilities* NextLevel() const;     // null once everything is
};

// assets/data/abilities.json
struct AbilityDatabase {
    std::vector<AbilityData> abilities;

    FIELDS(abilities)
    void AfterRead(const Archive& archive) const;
};
