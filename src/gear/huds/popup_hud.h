#pragma once

#include "ui/frames/hud.h"

class AssignGearPopup;
class GearDetailItemPopup;
class GearSlotItemDetailPopup;

// The stack of the gear page's popups, which lie over its panels.
class PopupHUD : public GameSystem::Common::UI::SingleHUD<PopupHUD> {
public:
    // Null unless that popup is open.
    AssignGearPopup* AssignGearActive() const;
    GearSlotItemDetailPopup* GearSlotItemDetail() const;
    // Loaded, but not shown, if it has never been opened.
    GearDetailItemPopup* GetGearDetailItemPopup();

    // No popup asks for confirmation, so this shows nothing and neither action runs.
    void ShowConfirm(const Callback<>& /*successAction*/, const Callback<>& /*failAction*/, std::string_view /*title*/,
                     std::string_view /*content*/, std::string_view /*btnConfirmTitle*/,
                     std::string_view /*btnCancelTitle*/, bool /*hideOnYes*/) {}

    void OnCreate() override;

private:
    void OnLevelSystemUp() {}  // no popup announces a new level
};
