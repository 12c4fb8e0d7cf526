/*
 * Slides the panels in and out, with `currentIndex` as the record of which one is open. A click on
 * a panel's button checks its lock, clears the popup and the highlights, slides the old panel out
 * and the new one in, and then runs what that panel needs. The hide-all button may first close a
 * tutorial step, then puts the open panel away and, after a return from the game, goes on to the
 * building offer. Each new motion first kills those on the same rectangle, so quick clicks do not
 * leave two of them pulling at it.
 */
#include "menu/panels/panel_manager.h"

#include "core/startup/initializer.h"
#include "economy/currencies/currency_controller.h"
#include "engine/motion/motion.h"
#include "engine/scene/log.h"
#include "menu/city/city.h"
#include "menu/panels/equipment_manager.h"
#include "menu/panels/panel_locks.h"
#include "menu/panels/popup_animator.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "player/abilities/ability_manager.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/notices/lockbar_notify.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;

namespace {

constexpr float kHighlightTime = 0.3f;  // seconds
// Once this many cities are finished, CanBuild is false.
constexpr int kCityCount = 3;

void HidePopup() {
    if (PopupAnimator::instance) PopupAnimator::instance->Hide();
}

void PutAway(RectTransform* icon) {
    if (!icon) return;
    // Killed first, or a running motion would go on changing the scale that is reset below.
    Motion::KillAllOf(icon);
    icon->SetLocalScale(1.0f);
    icon->SetActive(false);
}

void LogState(int currentIndex) {
    Log::Info("[PanelManager] Condition not met → isFromGame: {0}, currentIndex: {1}", Initializer::isFromGame,
              currentIndex);
}

// Needs at least one building resource, fewer than three finished cities, and a city that exists
// and still has a building to finish. The null test has to stand before IsFinished.
bool CanBuild() {
    const City* city = UIMainMenu::CityBehavior();
    return CurrencyController::HasAmount(CurrencyType::BuildingResources, 1) && City::CompletedCount() < kCityCount &&
           city && !city->IsFinished();
}

}  // namespace

void PanelManager::OnStart() {
    for (int index = 0; index < std::ssize(panels); ++index) {
        const PanelData& data = panels[index];
        data.panel->SetAnchoredPosition({offScreenDistance, 0.0f});
        data.panel->SetActive(false);
        if (data.extraIcon) data.extraIcon->SetLocalScale(1.0f);
        // The index is captured by value, so each button keeps its own. It also ties a button to
        // its place in `panels`, which the panel constants rely on.
        data.button->onClick.Add(this, [this, index] { ShowPanelByIndex(index); });
    }
    if (hideAllButton) hideAllButton->onClick.Add(this, &PanelManager::OnHideAllClicked);
    // No panel is open at the start, so the hide-all button has the highlight.
    AnimateExtra(hideAllExtra, true);
    UpgradeImageAbility();
    UpgradeImageEquip();
}

void PanelManager::UpgradeImageAbility() {
    const bool isOpen = PanelLocks::HasAbilities();
    IconAbility->SetActive(isOpen);
    LockAbility->SetActive(!isOpen);
    // ShowPanelByIndex reads this stored flag, not PanelLocks, so this method has to run again
    // after the abilities change. The same goes for the gear below.
    panels.at(kAbilityPanel).isLocked = !isOpen;
}

void PanelManager::UpgradeImageEquip() {
    const bool isOpen = PanelLocks::HasGear();
    IconEquip->SetActive(isOpen);
    LockEquip->SetActive(!isOpen);
    panels.at(kEquipmentPanel).isLocked = !isOpen;
}

void PanelManager::ShowPanelByIndex(int newIndex) {
    // Leaves before anything is touched, so a click on a locked panel keeps the open one in place.
    if (panels.at(newIndex).isLocked) {
        if (newIndex == kEquipmentPanel) ShowLockBarNotify(PanelLocks::kEquipmentLocked);
        if (newIndex == kAbilityPanel) ShowLockBarNotify(PanelLocks::kAbilitiesLocked);
        return;
    }
    if (newIndex == currentIndex) return;

    HidePopup();
    DeactivateAllExtraIcons();
    AnimateExtra(hideAllExtra, false);
    // Has to run before `currentIndex` is updated, because it reads the old index to find the
    // panel that leaves and the direction of the slide.
    SlideTo(newIndex);
    AnimateExtra(panels[newIndex].extraIcon, true);
    currentIndex = newIndex;
    LogState(currentIndex);
    OnPanelShown(newIndex);
}

void PanelManager::SlideTo(int newIndex) {
    // Going from panel 1 to 3 gives 1: the new panel comes in from 2000 and the old one leaves to
    // -2000. Going from 3 to 1 swaps the signs. With no panel open the index is -1, below every
    // other, so the first panel comes in from 2000.
    const float side = currentIndex < newIndex ? 1.0f : -1.0f;
    const bool isFirst = currentIndex == kNoPanel;
    if (!isFirst) SlideOut(currentIndex, -side);

    RectTransform& panel = *panels[newIndex].panel;
    // It may still be on its way out, which would end by deactivating it.
    Motion::KillAllOf(&panel);
    panel.SetActive(true);
    panel.SetAnchoredPosition({side * offScreenDistance, 0.0f});
    // When two panels swap, both use the same easing and duration and so move together; a panel
    // that comes in alone only slows down.
    Motion::AnchoredMoveX(panel, 0.0f, transitionDuration)
        .SetEase(isFirst ? MotionEase::OutCubic : MotionEase::InOutCubic);
}

void PanelManager::SlideOut(int index, float side) const {
    const Ref<RectTransform> panel = panels[index].panel;
    Motion::KillAllOf(panel);
    // The panel stays active until it is out of sight, and only the end of the motion deactivates
    // it.
    Motion::AnchoredMoveX(panel, side * offScreenDistance, transitionDuration)
        .SetEase(MotionEase::InOutCubic)
        .OnComplete({panel, [panel] { panel->SetActive(false); }});
}

void PanelManager::OnPanelShown(int index) {
    const AudioClips& clips = AudioController::GetAudioClips();
    switch (index) {
        case kRewardsPanel: AudioController::PlaySound(clips.StorePress); break;
        case kTrackPanel: AudioController::PlaySound(clips.BattlePasBt); break;
        case kAbilityPanel:
            AudioController::PlaySound(clips.ChooseAbilitiesMenu);
            if (PanelLocks::HasAbilities()) AbilityManager::Instance->CreateAbilityUI(AbilityContainer);
            break;
        case kEquipmentPanel:
            AudioController::PlaySound(clips.EquipmentButton);
            // The page is still open from the last visit, and would not set its frames up again.
            UIController::HidePage<EquipmentManager>();
            if (PanelLocks::HasGear()) UIController::ShowPage<EquipmentManager>();
            break;
        default: break;
    }
}

void PanelManager::OnHideAllClicked() {
    TutorialManager* hints = TutorialManager::i;
    // With no hint on screen the panels are hidden at once; otherwise HideAllPanels is handed to
    // HideTutorial as its callback.
    if (!hints || !hints->IsShow()) return HideAllPanels();
    hints->HideTutorial(TutorialManager::TUTORIAL_SHOW_MAINMENU_BUTTON, {this, &PanelManager::HideAllPanels});
}

void PanelManager::HideAllPanels() {
    DeactivateAllExtraIcons();
    HidePopup();
    // The first half of the panels leaves to the negative side and the rest to the positive. With
    // four panels, 0 and 1 go to -2000, 2 and 3 to 2000.
    if (currentIndex != kNoPanel) SlideOut(currentIndex, currentIndex < std::ssize(panels) / 2 ? -1.0f : 1.0f);
    AnimateExtra(hideAllExtra, true);
    // Cleared only after SlideOut has used it. Without the reset, a click on the same panel would
    // be taken for the one already open and ignored.
    currentIndex = kNoPanel;

    if (!Initializer::isFromGame) return LogState(currentIndex);
    OfferBuilding();
}

void PanelManager::OfferBuilding() {
    UIMainMenu& menu = *UIMainMenu::Instance;
    if (!CanBuild()) {
        menu.ShowMenuButtons();
        menu.BuildBtnClick();
        return;
    }

    menu.ShowBuildButton();
    constexpr std::string_view kHint = TutorialManager::TUTORIAL_MAIN_BUILD_BUTTON;
    // The hint is tried only while it has not been played.
    if (!TutorialManager::i || TutorialManager::HasPlayed(kHint)) return;
    Transform& button = menu.Build_Btn->GetTransform();
    TutorialManager::i->SetStepReferences(kHint, button.Parent(), &button);
    TutorialManager::i->TryShowTutorialStep(kHint, 0.0f);
}

void PanelManager::AnimateExtra(RectTransform* icon, bool active) const {
    if (!icon) return;
    Motion::KillAllOf(icon);
    if (active) {
        icon->SetActive(true);
        // Starting from 1 each time keeps a repeated call from going on from a half-stretched
        // icon. Only x grows, to 1.4 by default.
        icon->SetLocalScale(1.0f);
        Motion::Scale(icon, {extraIconXScale, 1.0f, 1.0f}, kHighlightTime).SetEase(MotionEase::OutBack);
    } else {
        const auto deactivate = [icon] { icon->SetActive(false); };
        // Shrinks back while still active, and is switched off when the motion ends.
        Motion::Scale(icon, kOne, kHighlightTime).SetEase(MotionEase::InOutCubic).OnComplete({icon, deactivate});
    }
}

void PanelManager::DeactivateAllExtraIcons() const {
    for (const PanelData& data : panels) PutAway(data.extraIcon);
    PutAway(hideAllExtra);
}

void PanelManager::ShowLockBarNotify(std::string_view message) {
    lockbar->SetContent(message).ShowStatic();
}

void PanelManager::PlaySound() {
    AudioController::PlaySound(AudioController::GetAudioClips().SwordHomebt);
}
