/*
 * Leads from the main menu to the store, and takes its visibility and highlight from the
 * monetization and the store page.
 */
#include "menu/store/menu_store_button.h"

#include "menu/store/ui_store.h"
#include "platform/ads/monetization.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {

void MenuStoreButton::Init() {
    MenuPanelButton::Init();
    // Kept for IsHighlightRequired, which answers false without a page.
    storePanel = UIController::GetPage<UIStore>();
}

bool MenuStoreButton::IsActive() {
    return Monetization::IsActive();
}

bool MenuStoreButton::IsHighlightRequired() {
    return storePanel && storePanel->IsFreeCoinsAvailable();
}

void MenuStoreButton::OnButtonClicked() {
    LeaveMainMenu([] { UIController::ShowPage<UIStore>(); });
}

}  // namespace Corvane::Brakkan
