#pragma once

#include <vector>

#include "engine/canvas/controls/button.h"
#include "ui/pages/ui_page.h"

// The page under which the gear screens run on the frame stack.
class EquipmentManager : public Corvane::UIPage {
public:
    static inline Ref<EquipmentManager> Instance;  // the first one created

    Ref<Button> EquipBtn;
    Ref<Object> panal;               // the gear panel, once it has been shown
    std::vector<Ref<Object>> items;  // every frame that has been shown, in the order of first showing

    void Init() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Shows this page, if the player owns any gear.
    void EquipButtonClicked();
    void CloseBtn();
    // Hides every frame but the first at once.
    void HideAllItems();

    void OnCreate() override;
    void OnEnable() override { HideAllItems(); }
};
