/*
 * Finds weapons and rarity settings by a linear search, and falls back to the first entry with a
 * logged error. AfterRead requires the entries that those fallbacks return.
 */
#include "player/weapons/weapon_database.h"

#include "engine/scene/log.h"

namespace Corvane::Brakkan {

void WeaponDatabase::AfterRead(Archive& archive) const {
    bool hasBaseKey = false;
    for (const WeaponData* weapon : weapons) {
        archive.Require(weapon != nullptr, "the name of every weapon");
        for (const WeaponUpgrade& upgrade : weapon->upgrades) hasBaseKey |= upgrade.keyUpgradeNumber == 0;
    }
    // This also rules out an empty list: with no weapons there is no key upgrade 0, and front() in
    // GetWeapon would have nothing to give.
    archive.Require(hasBaseKey, "a weapon with the key upgrade 0");
    archive.Require(!raritySettings.empty(), "at least one entry in raritySettings");
}

WeaponData* WeaponDatabase::GetWeapon(std::string_view id) const {
    for (WeaponData* weapon : weapons) {
        if (weapon->id == id) return weapon;
    }
    Log::Error("Weapon with id (${0}) can't be found", id);
    return weapons.front();
}

const RarityData& WeaponDatabase::GetRarityData(Rarity rarity) const {
    for (const RarityData& settings : raritySettings) {
        if (settings.rarity == rarity) return settings;
    }
    Log::Error("Rarity data of type: {0} is not found", EnumName(rarity));
    return raritySettings.front();
}

WeaponData* WeaponDatabase::GetWeaponByIndex(int index) const {
    // With 8 weapons, index 12 gives the last one, 7, and -1 gives 0.
    return weapons[Clamp(index, 0, static_cast<int>(weapons.size()) - 1)];
}

}  // namespace Corvane::Brakkan
