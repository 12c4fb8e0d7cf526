#pragma once

#include "gear/screens/gear_container.h"
#include "gear/screens/popups/base_popup.h"
#include "gear/screens/stat_rows.h"

// One owned piece with its stats, and what can be done with it: equip, unequip, sell, fuse, or choose it as a material.
class GearDetailItemPopup : public BasePopup {
public:
    // A piece has been sold.
    static inline Event<> OnRefreshItem;

    Ref<Image> rankIcon;
    Ref<Image> gearFrame;
    Ref<Image> gearIcon;
    Ref<Image> equipIcon;
    Sprite equipSprite;
    Sprite unequipSprite;
    Ref<ButtonBase> equipButton;
    Ref<ButtonBase> recycleButton;
    Ref<ButtonBase> fuseButton;
    Ref<ButtonBase> chooseButton;
    Ref<Text> rankName;
    Ref<Text> equipText;
    Ref<Text> sellPriceText;
    Ref<Text> gearNameText;
    Ref<Text> gearDescriptionText;
    Ref<Text> titleNextRankText;
    std::vector<Ref<GearDetailItemStat>> gearDetailItemStats;

    // `cell` is the one that was tapped, if any. A passive popup was opened from a slot and equips into that one. One
    // that is `choosing` offers nothing but `chooseAction`. Without `withActions` it neither fuses nor chooses.
    void InitData(GearPtr gear, GearItemView* cell, bool passive = false, bool choosing = false,
                  Callback<> chooseAction = {}, bool withActions = true);
    // Brings it back after the fuse panel.
    void OnFinishUpgrade(bool hasUpgrade);

    void OnCreate() override;

protected:
    void Close() override;
    void OnHide(Callback<> onCompleted, bool instant) override;

private:
    void UpdateUI();
    void UpdateButtons();
    void UpdateStats();
    void UpdateMainItem();

    void AddAction(ButtonBase& button, void (GearDetailItemPopup::*action)());
    ItemClaim SellPrice() const;
    void ToggleEquipped();
    void Sell();
    void OpenFusion();
    void Choose();

    GearPtr data;
    Ref<GearItemView> itemData;
    Callback<> onChoose;
    bool isPassive = false;
    bool isChoose = false;
    bool hasEquipOrEnhance = false;
    bool actionStatus = false;
};
