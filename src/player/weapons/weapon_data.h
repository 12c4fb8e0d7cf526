#pragma once

#include "core/save/save_object.h"
#include "core/values/duo_types.h"
#include "economy/currencies/currency_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "player/common/key_powers.h"
#include "player/weapons/rarity.h"

namespace Corvane::Brakkan {

// One level of a weapon.
struct WeaponUpgrade {
    int price = 0;  // of reaching it: cards for level 1, and the currency from then on
    CurrencyType currencyType = CurrencyType::Coins;
    Sprite previewSprite;
    ObjectTemplate weaponPrefab;  // carries a BaseGunBehavior
    ObjectTemplate bulletPrefab;  // carries the bullet of that gun's family
    DuoInt damage;                // of one bullet
    float rangeRadius = 0.0f;
    float fireRate = 0.0f;  // shots a second
    float spread = 0.0f;    // degrees
    int power = 0;
    DuoInt bulletsPerShot = DuoInt::One();
    DuoFloat bulletSpeed;  // units a second; for a lobbed shell, flights a second
    int keyUpgradeNumber = kNoKeyUpgrade;

    FIELDS(price, currencyType, previewSprite, weaponPrefab, bulletPrefab, damage, rangeRadius, fireRate, spread, power,
           bulletsPerShot, bulletSpeed, keyUpgradeNumber)
    void AfterRead(Archive& archive) const;
};

struct WeaponSave : ISaveObject {
    int CardsAmount = 0;
    int UpgradeLevel = 0;

    FIELDS(CardsAmount, UpgradeLevel)
};

// A weapon: a file of assets/data/weapons/. Other data names it with an AssetLink<WeaponData>.
class WeaponData {
public:
    std::string id;
    std::string weaponName;
    Rarity rarity = Rarity::Common;
    Sprite icon;
    ObjectTemplate dropPrefab;
    std::vector<WeaponUpgrade> upgrades;  // by level; at level 0 it is locked

    FIELDS(id, weaponName, rarity, icon, dropPrefab, upgrades)
    void AfterRead(Archive& archive) const;

    // Attaches its save. A saved level outside the table becomes the nearest one inside.
    void Init();

    const WeaponUpgrade& GetCurrentUpgrade() const { return GetUpgrade(UpgradeLevel()); }
    int GetCurrentUpgradeIndex() const { return UpgradeLevel(); }
    const WeaponUpgrade* GetNextUpgrade() const;  // null at the last level
    bool IsMaxUpgrade() const { return GetNextUpgrade() == nullptr; }
    const WeaponUpgrade& GetUpgrade(int index) const;  // the nearest level that exists
    // Paying is the caller's job.
    void Upgrade();

    const std::string& ID() const { return id; }
    const std::string& WeaponName() const { return weaponName; }
    Rarity GetRarity() const { return rarity; }
    const RarityData& GetRarityData() const;
    Sprite Icon() const { return icon; }
    const ObjectTemplate& DropPrefab() const { return dropPrefab; }
    const std::vector<WeaponUpgrade>& Upgrades() const { return upgrades; }
    WeaponSave* Save() const { return save; }
    int UpgradeLevel() const { return save ? save->UpgradeLevel : 0; }
    int CardsAmount() const { return save ? save->CardsAmount : 0; }

private:
    int NearestLevel(int level) const;

    WeaponSave* save = nullptr;
};

}  // namespace Corvane::Brakkan
