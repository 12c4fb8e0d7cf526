#include "menu/panels/equipment_manager.h"

#include "engine/scene/log.h"
#include "gear/huds/panel_hud.h"
#include "gear/screens/gear_panel.h"
#include "menu/panels/panel_locks.h"
#include "ui/pages/ui_controller.h"

using Corvane::UIController;
using GameSystem::Common::UI::Frame;
using GameSystem::Common::UI::HUD;

void EquipmentManager::OnCreate() {
    if (!Instance) Instance = this;
    HUD::FrameFirstShown.Add(this, [this](const Frame& frame) { items.emplace_back(frame.GetObject()); });
}

void EquipmentManager::PlayShowAnimation() {
    Log::Info("PlayShowAnimation called....");
    UIController::OnPageOpened(this);

    // The player may have left by the menu's bar with other frames open, and a page is enabled only once.
    HideAllItems();
    const GearPanel* gearPanel = PanelHUD::Instance()->Show<GearPanel>();
    if (!gearPanel) return;

    // The panel sets itself up when it is enabled.
    panal = gearPanel->GetObject();
    panal->SetActive(false);
    panal->SetActive(true);
}

void EquipmentManager::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

void EquipmentManager::EquipButtonClicked() {
    if (PanelLocks::HasGear()) UIController::ShowPage<EquipmentManager>();
}

void EquipmentManager::CloseBtn() {
    UIController::HidePage<EquipmentManager>();
}

void EquipmentManager::HideAllItems() {
    for (std::size_t index = 1; index < items.size(); ++index) {
        Frame* frame = items[index] ? items[index]->GetComponent<Frame>() : nullptr;
        if (frame) frame->Hide({}, true);
    }
}
