#pragma once

#include "gear/screens/gear_ui.h"
#include "ui/notices/lockbar_notify.h"

// An equipment slot: its level, which is raised with coins, and the way to put another piece into it.
class GearSlotItemDetailPopup : public FerrowFrame {
public:
    // The two descriptions lie upside down in parents that turn them upright again.
    static constexpr Vector3 kDescriptionScale{1.0f, -1.0f, 1.0f};

    float timeScaleText = 0.2f;  // seconds
    Ref<Text> tileText;
    Ref<Image> mainIcon;
    Ref<Image> frameIcon;
    Ref<Text> assignText;

    Ref<Text> currentlevelText;
    Ref<Text> nextlevelText;
    Ref<Text> currentDescriptionText;
    Ref<Text> nextDescriptionText;
    Ref<Object> arrow;
    Ref<Object> nextLevelGO;

    Ref<Text> AttackText;
    Ref<Text> HPText;
    Ref<Text> TotalText;
    Ref<Image> fillBar;
    Ref<Text> levelText;

    Ref<Object> materialContainer;
    Ref<Image> materialIcon;
    Ref<Text> materialNeedText;
    Ref<Image> enhanceCurrencyIcon;
    Ref<Text> enhanceCurrencyNeedText;
    Ref<Object> footerMaxLevel;

    Ref<ButtonBase> assignButton;
    Ref<ButtonBase> enhanceButton;
    Ref<ButtonBase> closeButton;
    Ref<GearUI::Sparks> enhanceEffect;
    Ref<LockbarNotify> lockbarNotify;

    // `list` has the owned pieces that fit the slot.
    void UpdateUI(Gear_Data::GearSlotData* slot, const GearList& list);
    void SetStatusMainItem(bool exists);

    void OnCreate() override;

protected:
    void OnHide(Callback<> onCompleted, bool instant) override;

private:
    void Refresh();
    void UpdateLevels();
    void UpdateCounter();
    void UpdatePrice();
    const Gear_Data::LevelGear& Step() const { return data->Levels().at(data->CurrentLevel()); }

    void Enhance();
    void PulseLevels();
    void OpenAssign();
    void Close();

    Gear_Data::GearSlotData* data = nullptr;
    GearList listItem;
    bool hasEquipOrEnhance = false;
};
