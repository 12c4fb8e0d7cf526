#pragma once

#include "gear/ship_screens/ship_list.h"
#include "ui/buttons/hold_button.h"
#include "ui/notices/lockbar_notify.h"

// One ship on show, with the buttons to buy, try, equip and enhance it, above the catalogue.
class ShipPanel : public FerrowFrame {
public:
    Ref<Image> shipIcon;
    Ref<Image> unlockIcon;  // the price item's picture, where a look shows one
    Ref<Image> specialExtIcon;
    Ref<HoldButton> infoShipButton;
    Ref<ButtonBase> backButton;
    Ref<ButtonBase> buyShipButton;
    Ref<ButtonBase> enhanceButton;
    Ref<ButtonExplorer> equipButton;
    Ref<ButtonBase> trialButton;
    Ref<Text> equipText;
    Ref<Text> shipNameText;
    Ref<Text> shipDescriptionText;
    Ref<Text> shipExtDescriptionText;
    Ref<Text> shipLevelText;
    Ref<Text> shipAttackValueText;
    Ref<Text> shipHPValueText;
    Ref<LockbarNotify> lockbarNotify;
    Ref<GearUI::Sparks> enhanceEffect;
    Ref<Object> shipInfoPanel;  // shows while its button is held
    Ref<Object> unlockGroup;
    Ref<Object> enhanceGroup;
    Ref<ShipList> shipList;

    // Shows the current ship.
    void UpdateUI();
    // An unknown id changes nothing.
    void UpdateInforShip(int id);
    // The toast that names the level at which something opens.
    void ShowLockBarNotify_2(int level, const Transform& at);

    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateInfo();
    void UpdateButtons();
    void UpdatePower();

    void Buy();
    void Equip();
    void Try();
    void OpenEnhance();
    void Close();

    ShipInfor* shipInfo = nullptr;
};

// Lets a toast whose content is set rise from a button.
void ShowToastAt(LockbarNotify& toast, const Transform& button);
