#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "player/abilities/ability_data.h"

namespace Corvane::Brakkan {
class AbilityPanelUI;
}

// The nine abilities and their bought levels, which it keeps in the preferences. It sells further levels, and hands a
// chosen card to the run. It is made in the start-up scene and lasts for the whole process.
class AbilityManager : public Component {
public:
    using AbilityName = ::AbilityName;

    static inline Ref<AbilityManager> Instance;

    std::vector<AbilityData> abilities;  // by AbilityName; cards and cells point into it
    ObjectTemplate upgradeParticleEffect;
    ObjectTemplate abilityUIPrefab;  // carries an AbilityPanelUI
    std::vector<Ref<Corvane::Brakkan::AbilityPanelUI>> abilityPanelUIs;
    int selectedAbilityIndex = -1;
    bool IsAbility = false;             // abilities are unlocked
    Ref<Transform> AbilitiesContainer;  // the parent of a run's zones and shield

    // IsAbility; false without a manager.
    static bool AreUnlocked() { return Instance && Instance->IsAbility; }

    AbilityData& Get(AbilityName type) { return abilities.at(static_cast<std::size_t>(type)); }

    void LoadAbilityUpgradeStatus(int abilityIndex);
    void SaveAbilityUpgradeStatus(int abilityIndex, int upgradeIndex);
    // The same, without writing.
    void StoreAbilityUpgradeStatus(int abilityIndex, int upgradeIndex);
    // Buys the next level, if there is one and the player can pay for it.
    void OnUpgradeAbilityButtonClicked(int abilityIndex);
    // The progression track's reward: plays its sound and gives level 1 to every ability that has none. The menu has
    // taken its price and marked its entry in the same frame, so that one write holds all three.
    void UnlockAllAbilitiesFirstTime();
    // The same without a sound: for a track entry that was paid for while the abilities were left locked.
    void GrantFirstLevels();

    // Replaces the container's children with one cell for each ability.
    void CreateAbilityUI(Transform* uiContainer);
    // Opens the upgrade popup.
    void OnAbilityPanelClicked(int index);

    // Starts the ability's effect in the run, which also closes the offer.
    void ApplyAbility(AbilityName type);

    void InstantiateParticleEffect() const;

    void OnCreate() override;
    void OnStart() override;
};
