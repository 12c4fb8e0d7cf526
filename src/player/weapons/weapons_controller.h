#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "player/weapons/weapon_database.h"

namespace Corvane::Brakkan {

// Keeps the weapons, their cards and the selection. Each scene's controller initialises it.
class WeaponsController : public Component {
public:
    using WeaponDelagate = Callback<WeaponData*>;

    struct GlobalWeaponsSave : ISaveObject {
        int selectedWeaponIndex = 0;

        FIELDS(selectedWeaponIndex)
    };

    static inline Event<> NewWeaponSelected;
    static inline Event<> WeaponUpgraded;
    static inline Event<> WeaponCardsAmountChanged;
    static inline Event<WeaponData*> WeaponUnlocked;

    // Also unlocks the weapons that have enough cards by now.
    void Init(WeaponDatabase* weaponDatabase);

    static const std::vector<AssetLink<WeaponData>>& Weapons() { return database->weapons; }
    static WeaponData* GetWeapon(std::string_view id) { return database->GetWeapon(id); }
    static const RarityData& GetRarityData(Rarity rarity) { return database->GetRarityData(rarity); }
    static bool IsWeaponUnlocked(const WeaponData* weapon) { return weapon->UpgradeLevel() > 0; }

    static int SelectedWeaponIndex() { return save->selectedWeaponIndex; }
    static void SetSelectedWeaponIndex(int index);
    static WeaponData* GetCurrentWeapon() { return database->GetWeaponByIndex(save->selectedWeaponIndex); }
    // These also hand the gun to the player's body, if there is one. An unknown weapon selects the first.
    static void SelectWeapon(int index);
    static void SelectWeapon(const WeaponData* weapon);
    static void OnWeaponUpgraded(const WeaponData* weapon);

    static void AddCard(WeaponData* weapon, int amount);
    // One card for each entry.
    static void AddCards(const std::vector<WeaponData*>& cards);

    // The power of key stage 0.
    static int BasePower() { return keyUpgradeStages.At(0); }
    // The power of the last key stage whose number is no higher than this one.
    static int GetCeilingKeyPower(int currentKeyUpgrade) { return keyUpgradeStages.At(currentKeyUpgrade); }

    // For development: raises every weapon by one level.
    static void UnlockAllWeaponsDev();

private:
    static void UnlockCollectedWeapons();

    static inline WeaponDatabase* database = nullptr;
    static inline GlobalWeaponsSave* save = nullptr;
    static inline KeyPowers keyUpgradeStages;
};

}  // namespace Corvane::Brakkan
