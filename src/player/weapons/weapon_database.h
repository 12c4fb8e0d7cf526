#pragma once

#include "engine/storage/assets.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::Brakkan {

// Every weapon: assets/data/weapons.json. The save holds the selected one's index, so add new ones at the end.
class WeaponDatabase {
public:
    std::vector<AssetLink<WeaponData>> weapons;
    std::vector<RarityData> raritySettings;

    FIELDS(weapons, raritySettings)
    void AfterRead(Archive& archive) const;

    // What these two cannot find is an error, and gives the first entry.
    WeaponData* GetWeapon(std::string_view id) const;
    const RarityData& GetRarityData(Rarity rarity) const;
    // The nearest one that exists.
    WeaponData* GetWeaponByIndex(int index) const;
};

}  // namespace Corvane::Brakkan
