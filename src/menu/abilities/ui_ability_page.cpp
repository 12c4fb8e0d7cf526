/*
 * Shows the abilities page when its button is pressed and abilities are unlocked, and returns to
 * the main menu when it is closed.
 */
#include "menu/abilities/ui_ability_page.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/log.h"
#include "menu/ui_main_menu.h"
#include "player/abilities/ability_manager.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

void UIAbilityPage::OnStart() {
    if (!instance) instance = this;
}

void UIAbilityPage::Init() {
    Log::Info("UIAbilityPage initialized!");
    Abilitybtn->onClick.Add(this, &UIAbilityPage::AbilityButtonClicked);
}

void UIAbilityPage::AbilityButtonClicked() {
    if (AbilityManager::AreUnlocked()) UIController::ShowPage<UIAbilityPage>();
}

void UIAbilityPage::CloseBtn() {
    UIController::HidePage<UIAbilityPage>();
    UIController::ShowPage<UIMainMenu>();
    Character->SetActive(false);
}

void UIAbilityPage::PlayShowAnimation() {
    // Reports the page as opened at once, as there is no animation to wait for; hiding does the
    // same.
    UIController::OnPageOpened(this);
}

void UIAbilityPage::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

}  // namespace Corvane
