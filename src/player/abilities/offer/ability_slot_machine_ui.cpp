/*
 * Runs the card offer. ShowCards gathers the abilities that are not used up, then one routine
 * rolls the three panels in turn, flashing random cards before settling on a drawn one. Taking a
 * card closes the offer, stops the routine and records a no-repeat ability so that later pools
 * skip it. A rewarded video rebuilds the pool and rolls again if the offer is still open.
 */
#include "player/abilities/offer/ability_slot_machine_ui.h"

#include <algorithm>

#include "core/utilities/core_extensions.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/motion.h"
#include "engine/scene/game_time.h"
#include "platform/ads/ads_manager.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/ability_manager.h"
#include "player/abilities/offer/ability_card_ui.h"

using namespace Corvane;

namespace {

constexpr int kSpins = 5;
constexpr float kSpinStartScale = 0.8f;

// All in seconds.
constexpr float kSpinInterval = 0.1f;
constexpr float kSpinPopTime = 0.2f;
constexpr float kSettleTime = 0.4f;
constexpr float kPauseBetweenPanels = 0.3f;

// The loop relies on DestroyNow taking the child out of the panel at once; a deferred destroy
// would leave the count unchanged.
void Empty(const RectTransform& panel) {
    while (panel.ChildCount() > 0) DestroyNow(panel.Child(0).GetObject());
}

void Pop(RectTransform& panel, float startScale, float seconds, MotionEase ease) {
    // Spins follow each other after 0.1 s but a pop takes 0.2 s, so the old motion must end before
    // the scale is set anew.
    Motion::KillAllOf(&panel);
    panel.SetLocalScale(startScale);
    Motion::Scale(panel, 1.0f, seconds).SetEase(ease).SetRealTime();
}

}  // namespace

void AbilitySlotMachineUI::OnCreate() {
    if (!Instance) Instance = this;
}

void AbilitySlotMachineUI::AbilitiesClear() const {
    for (const Ref<RectTransform>& panel : {panel1, panel2, panel3}) Empty(*panel);
}

bool AbilitySlotMachineUI::IsUsedUp(const AbilityData& ability) const {
    // Compares addresses, so the manager's abilities must stay where they are while this list
    // holds them.
    return std::ranges::find(usedNonRepeatAbilities, &ability) != usedNonRepeatAbilities.end();
}

void AbilitySlotMachineUI::ShowCards() {
    availableAbilities.clear();
    for (const AbilityData& ability : AbilityManager::Instance->abilities) {
        if (!IsUsedUp(ability)) availableAbilities.push_back(&ability);
    }
    ShowRandomAbilities();
}

void AbilitySlotMachineUI::ShowRandomAbilities() {
    isOfferOpen = true;
    AbilitiesClear();
    // Two rolls at once would draw from the same pool and fill the same panels.
    roll.Stop();
    roll = StartRoutine(RollAllPanels());
}

void AbilitySlotMachineUI::ShowCardsButton() {
    AdsManager::ShowRewardBasedVideo({this, &AbilitySlotMachineUI::OnRerollVideoEnded});
}

void AbilitySlotMachineUI::OnRerollVideoEnded(bool isRewardDue) {
    // If a card was taken meanwhile, nothing would ever lift the pause again.
    if (!isRewardDue || !isOfferOpen) return;
    Time::SetScale(0.0f);
    RefreshButton->SetActive(false);
    ShowCards();
}

void AbilitySlotMachineUI::OnAbilitySelected(const AbilityData& ability) {
    isOfferOpen = false;
    roll.Stop();
    if (ability.isNoRepeat && !IsUsedUp(ability)) usedNonRepeatAbilities.push_back(&ability);
    RefreshButton->SetActive(false);
}

void AbilitySlotMachineUI::GeneralButton() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

Routine AbilitySlotMachineUI::RollAllPanels() {
    const std::array panels{panel1, panel2, panel3};
    for (const Ref<RectTransform>& panel : panels) {
        co_await RollPanel(panel);
        co_await RealSeconds(kPauseBetweenPanels);
    }
    // Reached when all reels have stopped; taking a card earlier stops the routine and the button
    // stays hidden.
    RefreshButton->SetActive(true);
}

Routine AbilitySlotMachineUI::RollPanel(Ref<RectTransform> panel) {
    // A pool of two abilities fills two panels and leaves the third empty.
    if (availableAbilities.empty()) co_return;

    for (int spin = 0; spin < kSpins; ++spin) {
        ShowCard(*panel, *GetRandomItem(availableAbilities));
        Pop(*panel, kSpinStartScale, kSpinPopTime, MotionEase::OutBack);
        co_await RealSeconds(kSpinInterval);
    }

    const AbilityData* drawn = GetRandomItem(availableAbilities);
    // Later reels can then neither flash nor settle on this ability.
    std::erase(availableAbilities, drawn);
    ShowCard(*panel, *drawn);
    Pop(*panel, 1.0f, kSettleTime, MotionEase::OutElastic);
}

void AbilitySlotMachineUI::ShowCard(RectTransform& panel, const AbilityData& ability) const {
    Empty(panel);
    abilityCardPrefab.Instantiate(&panel).GetComponent<AbilityCardUI>()->Setup(ability);
}
