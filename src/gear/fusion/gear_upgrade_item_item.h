#pragma once

#include "gear/screens/gear_ui.h"

// A piece that could be used up in a fusion. A tap offers to choose it or to read about it. The two material slots are
// such cells too, and there a tap gives the piece back.
class GearUpgradeItemItem : public Component {
public:
    using CellCallback = Callback<GearUpgradeItemItem&>;

    Ref<Image> icon;
    Ref<Image> frame;
    Ref<Object> emptyMark;  // only in a material slot
    Ref<Object> tick;
    Ref<Image> locked;
    Ref<Object> equipmentGO;
    Ref<ButtonBase> selectButton;
    Ref<Text> levelText;
    Ref<Object> choosePanel;
    Ref<ButtonBase> chooseButton;
    Ref<ButtonBase> infoButton;
    bool IsSelect = false;

    // It starts unselected. `selected` is told of every change of IsSelect, and `focused` of every tap.
    void Initialized(GearPtr data, CellCallback selected = {}, CellCallback focused = {});
    void Generate();
    const GearPtr& Data() const { return dataStack; }

    // A selected cell is ticked, or hidden with `disableAll`. Any other is locked, unless it holds a piece of that id
    // and rank or `defaultValue` is set.
    void SetTick(int id, int rank, bool defaultValue, bool disableAll);
    void CloseChoosePanel() { choosePanel->SetActive(false); }

    void OnCreate() override;

private:
    void OnTap();
    void ToggleSelected();
    void OpenInfo();

    GearPtr dataStack;  // null in an empty material slot
    CellCallback onSelect;
    CellCallback onFocus;
};
