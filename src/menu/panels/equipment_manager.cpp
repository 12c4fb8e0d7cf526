#include "menu/panels/equipment_manager.h"

#include "engine/scene/log.h"
#include "menu/panels/panel_locks.h"
#include "ui/pages/ui_controller.h"

using Corvane::UIController;

void EquipmentManager::OnCreate() {
    if (!Instance) Instance = this;
}

void EquipmentManager::PlayShowAnimation() {
    Log::Info("PlayShowAnimation called....");
    UIController::OnPageOpened(this);

    // The panel sets itself up when it is enabled.
    if (!panal) return;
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
        if (items[index]) items[index]->SetActive(false);
    }
}
