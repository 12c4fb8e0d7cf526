/*
 * Keeps one manager alive across scenes and moves bought levels between its list and the
 * preferences. A purchase raises CurrentBuy, stores it, then reads it back, so that
 * SetBoughtLevels refreshes the rest of the ability's fields. The shop's cells are made here and
 * set up again after a sale, while a card chosen in a run is passed on to InGameAbility.
 */
#include "player/abilities/ability_manager.h"

#include "economy/currencies/currency_controller.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/in_game_ability.h"
#include "player/abilities/shop/ability_panel_ui.h"
#include "player/abilities/shop/upgrade_panel_ui.h"
#include "ui/notices/purchase_guard.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

constexpr std::string_view kUnlockKey = "AbilityUnlock";

// The count of bought levels is stored under this key: ability 2 has Ability_2_Purchase. It is the
// one that loading reads.
std::string PurchaseKey(int abilityIndex) {
    return fmt::format("Ability_{0}_Purchase", abilityIndex);
}

}  // namespace

void AbilityManager::OnCreate() {
    if (Instance) return Destroy(GetObject());
    Instance = this;
    GetObject().KeepAcrossScenes();
}

void AbilityManager::OnStart() {
    for (int i = 0; i < std::ssize(abilities); ++i) LoadAbilityUpgradeStatus(i);
    IsAbility = Preferences::GetInt(kUnlockKey) == 1;
}

void AbilityManager::LoadAbilityUpgradeStatus(int abilityIndex) {
    abilities.at(abilityIndex).SetBoughtLevels(Preferences::GetInt(PurchaseKey(abilityIndex)));
}

void AbilityManager::SaveAbilityUpgradeStatus(int abilityIndex, int upgradeIndex) {
    StoreAbilityUpgradeStatus(abilityIndex, upgradeIndex);
    Preferences::Save();
}

// CurrentBuy must already include the new level. The key for the single level is written beside
// the count, but LoadAbilityUpgradeStatus does not read it.
void AbilityManager::StoreAbilityUpgradeStatus(int abilityIndex, int upgradeIndex) {
    Preferences::SetInt(fmt::format("Ability_{0}_Upgrade_{1}_IsBuy", abilityIndex, upgradeIndex), 1);
    Preferences::SetInt(PurchaseKey(abilityIndex), abilities.at(abilityIndex).CurrentBuy);
}

void AbilityManager::OnUpgradeAbilityButtonClicked(int abilityIndex) {
    AbilityData& ability = abilities.at(abilityIndex);
    const Abilities* level = ability.NextLevel();
    if (!level) return Log::Info("All upgrades purchased.");
    if (level->Isbuy) {
        ++ability.CurrentBuy;
        return;
    }
    // The price comes first, so the guard is not asked about a level that the player cannot pay
    // for.
    if (!CurrencyController::HasAmount(level->currencyType, level->CoinsAmount) || !PurchaseGuard::MayKeep()) return;

    CurrencyController::Substract(level->currencyType, level->CoinsAmount);
    // With 2 levels bought this gives index 2, the third level, and leaves 3 as the count to
    // store.
    const int upgradeIndex = ability.CurrentBuy++;
    SaveAbilityUpgradeStatus(abilityIndex, upgradeIndex);
    LoadAbilityUpgradeStatus(abilityIndex);
    for (AbilityPanelUI* cell : abilityPanelUIs) {
        if (cell && cell->Index_val == abilityIndex) cell->Setup(ability, abilityIndex);
    }
}

void AbilityManager::UnlockAllAbilitiesFirstTime() {
    AudioController::PlaySound(AudioController::GetAudioClips().Yelsklevelup);
    GrantFirstLevels();
    Log::Info("All abilities unlocked with first upgrade.");
}

void AbilityManager::GrantFirstLevels() {
    for (int i = 0; i < std::ssize(abilities); ++i) {
        // An ability with a level is passed over, as SetBoughtLevels(1) would take its higher
        // levels away.
        if (abilities[i].CurrentBuy > 0) continue;
        abilities[i].SetBoughtLevels(1);
        StoreAbilityUpgradeStatus(i, 0);
    }
    Preferences::SetInt(kUnlockKey, 1);
    // One write covers the levels and the unlock flag together.
    Preferences::Save();
    IsAbility = true;
}

// The children are destroyed at once, since the loop ends only when the count of them has reached
// zero.
void AbilityManager::CreateAbilityUI(Transform* uiContainer) {
    abilityPanelUIs.clear();
    while (uiContainer->ChildCount() > 0) DestroyNow(uiContainer->Child(0).GetObject());

    for (int i = 0; i < std::ssize(abilities); ++i) {
        const Ref<AbilityPanelUI> cell = abilityUIPrefab.Instantiate(uiContainer).GetComponent<AbilityPanelUI>();
        cell->Setup(abilities[i], i);
        abilityPanelUIs.push_back(cell);
    }
}

void AbilityManager::OnAbilityPanelClicked(int index) {
    selectedAbilityIndex = index;
    UpgradePanelUI::Instance->Setup(abilities.at(index), index);
    UpgradePanelUI::Instance->showPopup();
}

// It needs a run's InGameAbility. The shield and invisibility have their sound played here, even
// when a shield is already up.
void AbilityManager::ApplyAbility(AbilityName type) {
    InGameAbility& run = *InGameAbility::instance;
    const AudioClips& clips = AudioController::GetAudioClips();
    switch (type) {
        case AbilityName::Shield: run.Shield_Activated(); return AudioController::PlaySound(clips.energyshield);
        case AbilityName::FireZone: return run.Zone_Activated();
        case AbilityName::Furyshots: return run.Attack_Plus();
        case AbilityName::Electriczone: return run.Electric_Activated();
        case AbilityName::Poisonzone: return run.Poison_Activated();
        case AbilityName::Storm: return run.Storm_Activated();
        case AbilityName::Health: return run.Health_Activated();
        case AbilityName::Invisible: run.Invisible_Activated(); return AudioController::PlaySound(clips.GhostMode);
        case AbilityName::Freeze: return run.Freez_Activated();
    }
}

void AbilityManager::InstantiateParticleEffect() const {
    upgradeParticleEffect.Instantiate(GetTransform().Position(), kNoRotation);
}
