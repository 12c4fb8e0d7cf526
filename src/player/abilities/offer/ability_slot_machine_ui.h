#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

class RectTransform;
struct AbilityData;

// Draws three different ability cards, one reel after another, and draws again for a rewarded video. It runs on real
// time, as the game stands still behind it.
class AbilitySlotMachineUI : public Component {
public:
    static inline Ref<AbilitySlotMachineUI> Instance;

    Ref<RectTransform> panel1;
    Ref<RectTransform> panel2;
    Ref<RectTransform> panel3;
    ObjectTemplate abilityCardPrefab;  // carries an AbilityCardUI
    Ref<Object> RefreshButton;
    std::vector<const AbilityData*> usedNonRepeatAbilities;  // in this run

    // From the start of a draw until a card is taken.
    bool IsOfferOpen() const { return isOfferOpen; }

    void AbilitiesClear() const;
    void ShowCards();
    // Rolls with what is left of the last draw's abilities.
    void ShowRandomAbilities();
    // The re-roll.
    void ShowCardsButton();
    void OnAbilitySelected(const AbilityData& ability);
    void Resetabilities() { usedNonRepeatAbilities.clear(); }
    void ResetNoRepeatAbilities() { Resetabilities(); }
    void GeneralButton();

    void OnCreate() override;

private:
    bool IsUsedUp(const AbilityData& ability) const;
    void OnRerollVideoEnded(bool isRewardDue);
    Routine RollAllPanels();
    Routine RollPanel(Ref<RectTransform> panel);
    void ShowCard(RectTransform& panel, const AbilityData& ability) const;

    std::vector<const AbilityData*> availableAbilities;  // for the reels that have yet to stop
    RoutineHandle roll;
    bool isOfferOpen = false;
};
