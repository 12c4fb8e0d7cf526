#pragma once

#include "gear/screens/gear_ui.h"
#include "gear/ships/ship_infor.h"
#include "ui/notices/lockbar_notify.h"

// One of a ship's specials, faint until the ship's level has reached it.
class ShipEnhanceItem : public Component {
public:
    Ref<Text> levelText;
    Ref<Text> discriptionText;
    Ref<Object> highLightBar;

    // `level` is the ship's, from 0.
    void UpdateUI(const ShipSpecialInfo& special, int level, bool highlight);
    void SetColor(Color color) { discriptionText->SetColor(color); }
    void SetAlpha(float alpha) { discriptionText->SetAlpha(alpha); }
};

// What a ship's next level would bring and cost. Its button only gives a notice: no screen raises a ship's level.
class ShipEnhancePopup : public FerrowFrame {
public:
    float timeScaleText = 0.2f;  // seconds
    Ref<Text> shipNameText;
    Ref<Text> shipLevelText;
    Ref<Text> shipAttackValueText;
    Ref<Text> shipAttackIncreaseValueText;
    Ref<Text> shipHPValueText;
    Ref<Text> shipHPIncreaseValueText;
    Ref<Text> priceText;
    Ref<Text> enhanceText;
    Ref<Text> maxText;
    Ref<Image> shipIcon;
    Ref<Image> priceIcon;
    Ref<ButtonBase> enhanceButton;
    Ref<ButtonBase> closeButton;
    ObjectTemplate itemPrefab;  // carries a ShipEnhanceItem
    Ref<Transform> container;
    Ref<GearUI::Sparks> enhanceEffect;
    Ref<LockbarNotify> lockbar;
    Ref<Object> warning;  // the player's level is too low
    Ref<Text> levelReachText;

    // A stage that the ship has reached but not shown yet opens the evolution popup.
    void UpdateUI(ShipInfor& ship);
    void ChangeTextOnEnhance(bool playEffect);
    void AddOnClose(Callback<> action) { onClose = std::move(action); }

    void OnCreate() override;

private:
    void UpdateInfo();
    void UpdateEnhanceStatus();
    void UpdateSpecials();
    void CheckEvolution();
    void Enhance();
    void Close();

    Callback<> onClose;
    ShipInfor* data = nullptr;
    std::vector<Ref<ShipEnhanceItem>> Items;
};
