/*
 * Checks a weapon's table of levels as it is read, and joins it to the saved level and cards. Init
 * has to run before Upgrade, which writes to the save; until then the weapon reads as level 0 with
 * no cards.
 */
#include "player/weapons/weapon_data.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "player/weapons/weapons_controller.h"

namespace Corvane::Brakkan {

// Level 0 needs them too: a locked weapon can be picked up in a run.
void WeaponUpgrade::AfterRead(Archive& archive) const {
    archive.Require(weaponPrefab && bulletPrefab, "a weaponPrefab and a bulletPrefab");
    archive.Require(rangeRadius > 0.0f && fireRate > 0.0f && bulletSpeed.Min() > 0.0f,
                    "a rangeRadius, a fireRate and a bulletSpeed above 0");
}

void WeaponData::AfterRead(Archive& archive) const {
    archive.Require(!id.empty(), "an id");
    archive.Require(upgrades.size() >= 2, "at least the upgrades of levels 0 and 1");
    archive.Require(upgrades[1].damage.Lerp(0.5f) > 0, "a damage above 0 at level 1, by which enemies are scaled");
}

void WeaponData::Init() {
    save = SaveController::GetSaveObject<WeaponSave>("Weapon_" + id);
    save->UpgradeLevel = NearestLevel(save->UpgradeLevel);
    save->CardsAmount = std::max(save->CardsAmount, 0);
}

const WeaponUpgrade* WeaponData::GetNextUpgrade() const {
    // GetUpgrade would clamp a level past the end back to the last one, so the bound is tested
    // here: with 5 levels, level 3 gives 4 and level 4 gives null.
    const int next = UpgradeLevel() + 1;
    return next < std::ssize(upgrades) ? &GetUpgrade(next) : nullptr;
}

const WeaponUpgrade& WeaponData::GetUpgrade(int index) const {
    return upgrades[NearestLevel(index)];
}

void WeaponData::Upgrade() {
    if (IsMaxUpgrade()) return;

    // The level has to change before the controller is told, since it refits the gun from the
    // selected weapon's current level.
    ++save->UpgradeLevel;
    SaveController::MarkAsSaveIsRequired();
    WeaponsController::OnWeaponUpgraded(this);
}

const RarityData& WeaponData::GetRarityData() const {
    return WeaponsController::GetRarityData(rarity);
}

int WeaponData::NearestLevel(int level) const {
    return Clamp(level, 0, static_cast<int>(upgrades.size()) - 1);
}

}  // namespace Corvane::Brakkan
