#pragma once

#include "menu/panels/menu_panel_button.h"
#include "menu/upgrades/ui_characters_panel.h"
#include "menu/upgrades/ui_weapon_page.h"
#include "ui/pages/ui_controller.h"

namespace Corvane::Brakkan {

// The tab button of an upgrade page, which lights up while that page has something to do.
template <class Page>
class UpgradeTabButton : public MenuPanelButton {
public:
    void Init() override {
        MenuPanelButton::Init();
        page = UIController::GetPage<Page>();
    }

    bool IsHighlightRequired() override { return page->IsAnyActionAvailable(); }

    void OnButtonClicked() override {
        LeaveMainMenu([] { UIController::ShowPage<Page>(); });
    }

private:
    Ref<Page> page;
};

using MenuCharacterButton = UpgradeTabButton<UICharactersPanel>;
using MenuWeaponButton = UpgradeTabButton<UIWeaponPage>;

}  // namespace Corvane::Brakkan
