/*
 * Holds the weapon state in static members and announces its changes as events. Init has to come
 * first, as it sets the database and save pointers that the rest reads. Selecting or upgrading
 * updates the save, then the gun on the player's body, and raises the event last, so listeners see
 * the finished change.
 */
#include "player/weapons/weapons_controller.h"

#include "core/save/save_controller.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"

namespace Corvane::Brakkan {

void WeaponsController::Init(WeaponDatabase* weaponDatabase) {
    database = weaponDatabase;
    save = SaveController::GetSaveObject<GlobalWeaponsSave>("weapon_save");
    save->selectedWeaponIndex = Clamp(save->selectedWeaponIndex, 0, static_cast<int>(Weapons().size()) - 1);

    // The stages are static and outlive a scene, so without this a second Init would add them
    // again.
    keyUpgradeStages.Clear();
    for (WeaponData* weapon : Weapons()) {
        weapon->Init();
        for (const WeaponUpgrade& upgrade : weapon->upgrades)
            keyUpgradeStages.Add(upgrade.keyUpgradeNumber, upgrade.power);
    }
    // This comes last because an unlock raises WeaponUpgraded, whose listeners may ask for the key
    // stages and the current weapon.
    UnlockCollectedWeapons();
}

void WeaponsController::SetSelectedWeaponIndex(int index) {
    save->selectedWeaponIndex = index;
    SaveController::MarkAsSaveIsRequired();
}

void WeaponsController::SelectWeapon(int index) {
    SetSelectedWeaponIndex(index);

    if (CharacterBehaviour* body = CharacterBehaviour::GetBehaviour()) {
        body->SetGun(GetCurrentWeapon(), GetCurrentWeapon()->GetCurrentUpgrade(), true, false, false);
        if (body->Graphics()) body->Graphics()->Grunt();
    }
    NewWeaponSelected();
}

void WeaponsController::SelectWeapon(const WeaponData* weapon) {
    for (int index = 0; index < std::ssize(Weapons()); ++index) {
        if (Weapons()[index] == weapon) return SelectWeapon(index);
    }
    SelectWeapon(0);
}

void WeaponsController::OnWeaponUpgraded(const WeaponData* /*weapon*/) {
    // The selected weapon is the one refitted, whichever was upgraded.
    if (CharacterBehaviour* body = CharacterBehaviour::GetBehaviour()) {
        body->SetGun(GetCurrentWeapon(), GetCurrentWeapon()->GetCurrentUpgrade(), true, true, true);
    }
    WeaponUpgraded();
}

void WeaponsController::AddCard(WeaponData* weapon, int amount) {
    weapon->Save()->CardsAmount = SaturatingAdd(weapon->CardsAmount(), amount);
    SaveController::MarkAsSaveIsRequired();
    WeaponCardsAmountChanged();
}

void WeaponsController::AddCards(const std::vector<WeaponData*>& cards) {
    if (cards.empty()) return;

    // A weapon listed twice gets two cards, while the event is raised once for the whole list.
    for (const WeaponData* weapon : cards) weapon->Save()->CardsAmount = SaturatingAdd(weapon->CardsAmount(), 1);
    SaveController::MarkAsSaveIsRequired();
    WeaponCardsAmountChanged();
}

void WeaponsController::UnlockAllWeaponsDev() {
    for (WeaponData* weapon : Weapons()) weapon->Upgrade();
}

void WeaponsController::UnlockCollectedWeapons() {
    for (WeaponData* weapon : Weapons()) {
        // The cards are compared, not spent: a price of 10 unlocks at 10 cards and leaves all 10.
        // Cards added later are looked at in the next Init.
        if (IsWeaponUnlocked(weapon) || weapon->CardsAmount() < weapon->GetUpgrade(1).price) continue;

        weapon->Upgrade();
        WeaponUnlocked(weapon);
    }
}

}  // namespace Corvane::Brakkan
