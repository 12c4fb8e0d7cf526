#pragma once

#include "gear/screens/gear_container.h"
#include "gear/screens/gear_equipment.h"
#include "gear/screens/gear_menu_bar.h"

// The first screen of the gear page: the four slots above, and the owned pieces of one type below.
class GearPanel : public FerrowFrame {
public:
    using Animation = GameSystem::Common::UI::FerrowAnimation;

    Ref<Animation> showLeftToRight;
    Ref<Animation> showRightToLeft;
    Ref<Animation> hideLeftToRight;
    Ref<Animation> hideRightToLeft;
    Ref<Text> attackValue;
    Ref<Text> hpValue;
    Ref<Text> noItemText;
    Ref<ButtonBase> openShipButton;
    Ref<GearEquipment> gearEquipment;
    Ref<GearContainer> gearContainer;
    Ref<GearMenuBarScaler> gearMenuBar;
    Ref<Object> backgroundNoItem;

    // Everything afresh, on the tab of the current slot.
    void UpdateUI();
    void UpdateGearContainer(GearMenuType type);
    // With `reload` it shows what a popup has changed, and stays on its tab.
    void OnGearDetailClose(bool reload);
    void OpenShipClick();

    const GearList& GearWeaponries() const { return ListOf(GearMenuType::Weapon); }
    const GearList& GearShields() const { return ListOf(GearMenuType::Chest); }
    const GearList& GearCores() const { return ListOf(GearMenuType::Boot); }
    const GearList& GearEngines() const { return ListOf(GearMenuType::Head); }
    const GearList& CGears() const { return ListOf(currentType); }  // those in the grid

    // The slot that the popups equip into.
    Gear_Data::GearSlotData& CurrentGearSlot() const { return *currentGearSlot; }
    void SetCurrentGearSlot(Gear_Data::GearSlotData& slot) { currentGearSlot = &slot; }

    Frame& SetAnimShow(bool leftToRight) override;
    Frame& SetAnimHide(bool leftToRight) override;
    // The first tab that has any gear, or null.
    GearMenuBarItem* GetMenuBarTabTutorial() const;
    // Counts a label from one number to another in half a second.
    static Routine IETextCounter(Ref<Text> text, int current, int target, Callback<> onComplete = {});

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnShow(Callback<> onCompleted, bool instant) override;
    void OnHide(Callback<> onCompleted, bool instant) override;
    void OnPause(Callback<> onCompleted, bool instant) override;
    void OnResume(Callback<> onCompleted, bool instant) override;

private:
    const GearList& ListOf(GearMenuType type) const { return gearByTab.at(static_cast<std::size_t>(type)); }
    void RefreshLists();
    void RefreshEquipment();

    std::array<GearList, 4> gearByTab;
    GearMenuType currentType = GearMenuType::Weapon;
    Gear_Data::GearSlotData* currentGearSlot = &GearUI::Owned().WeaponrySlot();
    int oldAttackValue = 0;
    int oldHpValue = 0;
};
