#pragma once

#include "gear/screens/gear_container.h"

// The picture of a piece, without a button.
class AssignGearItem : public Component {
public:
    Ref<Image> icon;
    Ref<Image> frame;

    void UpdateUI(const GearSoftData& gear) { GearUI::ShowPiece(*icon, *frame, gear); }
};

// The pieces that could go into a slot.
class AssignGearPopup : public FerrowFrame {
public:
    ObjectTemplate itemPrefab;  // carries a GearItemView
    Ref<ScrollRect> scrollRect;
    Ref<Object> emptyNotice;
    Ref<ButtonBase> closeButton;

    // It leaves out the piece that is equipped.
    void UpdateUI(const Gear_Data::GearSlotData& slot, GearList list);

    void OnCreate() override;

private:
    std::vector<Ref<GearItemView>> items;
};
