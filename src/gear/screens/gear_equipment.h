#pragma once

#include "gear/screens/gear_ui.h"

class GearPanel;

// An equipment slot with its level and the piece that is in it. A tap opens the slot's popup.
class GearSlotItem : public Component {
public:
    Ref<Image> iconGear;
    Ref<Image> bgGear;
    Ref<Image> bgBottom;
    Ref<Text> levelText;
    Ref<Object> upgradeableGO;
    Ref<ButtonBase> selectButton;

    // `list` has the owned pieces that fit the slot.
    void UpdateUI(Gear_Data::GearSlotData* slot, const GearList& list);

    void OnCreate() override { selectButton->AddEvent({this, &GearSlotItem::OpenPopup}); }

private:
    void OpenPopup();

    Gear_Data::GearSlotData* data = nullptr;
    GearList listItem;
};

// The four slots around the hero.
class GearEquipment : public Component {
public:
    Ref<GearSlotItem> weaponrySlot;
    Ref<GearSlotItem> shieldSlot;
    Ref<GearSlotItem> coreSlot;
    Ref<GearSlotItem> engineSlot;

    void UpdateUI(const GearPanel& panel);
};
