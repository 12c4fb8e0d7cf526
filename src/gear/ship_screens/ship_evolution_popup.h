#pragma once

#include "gear/screens/staged_frame.h"
#include "gear/ship_screens/ship_enhance_popup.h"
#include "ui/widgets/screen_fades.h"

// A ship reaches a new stage: its old look goes in a flash, and the new one comes with its specials.
class ShipEvolutionPopup : public StagedFrame {
public:
    Ref<Image> oldIcon;
    Ref<Image> icon;
    Ref<Object> tranferEffectGo;  // holds the old look
    Ref<GearUI::Sparks> tranferEffect;
    std::vector<Ref<ShipEnhanceItem>> shipEnhanceItems;
    Ref<WhiteFrameEffect> whiteFrame;

    void Init(const ShipInfor& ship);
    void UpdateUI();

private:
    void UpdateSpecials();
    void Flash();
    void OnFlashEnded();

    const ShipInfor* shipInfo = nullptr;
};
