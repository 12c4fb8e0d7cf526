/*
 * Derives an ability's whole progress from one number, its count of bought levels, and checks the
 * data once it is read. LevelInForce and NextLevel look to either side of that count in Upgrades.
 */
#include "player/abilities/ability_data.h"

#include <algorithm>

void AbilityData::AfterRead(const Archive& archive) const {
    archive.Require(!Upgrades.empty(), "at least one level in Upgrades");
}

void AbilityData::SetBoughtLevels(int count) {
    TotalLocked = static_cast<int>(Upgrades.size());
    CurrentBuy = Clamp(count, 0, TotalLocked);
    IsLocked = CurrentBuy == 0;
    // The check in AfterRead keeps this from dividing by zero. A count of 6 with 4 levels becomes
    // 4, a share of 1.
    Value = static_cast<float>(CurrentBuy) / static_cast<float>(TotalLocked);
    for (int i = 0; i < TotalLocked; ++i) Upgrades[i].Isbuy = i < CurrentBuy;

    // With nothing bought the three fields keep their last values.
    if (const Abilities* level = LevelInForce()) {
        Time_select = level->Duration;
        damage_Value = level->Damage;
        Range = level->Range;
    }
}

const Abilities* AbilityData::LevelInForce() const {
    return CurrentBuy >= 1 && CurrentBuy <= std::ssize(Upgrades) ? &Upgrades[CurrentBuy - 1] : nullptr;
}

const Abilities* AbilityData::NextLevel() const {
    return CurrentBuy >= 0 && CurrentBuy < std::ssize(Upgrades) ? &Upgrades[CurrentBuy] : nullptr;
}

void AbilityDatabase::AfterRead(const Archive& archive) const {
    archive.Require(std::ranges::equal(abilities, EnumValues<AbilityName>(), {}, &AbilityData::AbilityType),
                    "each ability once, in the order of AbilityName");
}
