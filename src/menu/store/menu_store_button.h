#pragma once

#include "menu/panels/menu_panel_button.h"

namespace Corvane {
class UIStore;
}

namespace Corvane::Brakkan {

// The tab that leads to the store. It lights up while the free offer is ready, and is gone without monetization.
class MenuStoreButton : public MenuPanelButton {
public:
    void Init() override;
    bool IsActive() override;
    bool IsHighlightRequired() override;
    void OnButtonClicked() override;

private:
    Ref<UIStore> storePanel;
};

}  // namespace Corvane::Brakkan
