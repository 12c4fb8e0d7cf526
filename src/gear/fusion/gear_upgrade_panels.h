#pragma once

#include "gear/fusion/gear_upgrade_item_container.h"

// The fusion of one key piece with two of its twins. Closing it leads back to the key's details.
class GearUpgradePanel1 : public FerrowFrame {
public:
    Ref<ButtonBase> backButton;
    Ref<GearUpgradeItemContainer> gearUpgradeItemContainer;

    // `closed` is told whether the key was fused.
    void InitData(Callback<bool> closed, GearPtr key);
    // Lists the key's twins afresh.
    void SetStateSelectPanel(bool active);
    void OnClose();

    Frame& OnBack() override;
    void OnCreate() override { backButton->AddEvent({this, &GearUpgradePanel1::OnClose}); }

protected:
    void OnShow(Callback<> onCompleted, bool instant) override;
    void OnPause(Callback<> onCompleted, bool instant) override;
    void OnResume(Callback<> onCompleted, bool instant) override;

private:
    void SetDataOnUpgradeGear() { hasClickUpgrade = true; }

    bool hasClickUpgrade = false;
    Callback<bool> onClose;
    GearPtr gearData;
};

// A fusion list without a key: every piece that is below the top rank.
class GearUpgradePanel : public FerrowFrame {
public:
    Ref<ButtonBase> backButton;
    Ref<Object> selectPanel;    // shows while something is selected
    Ref<Object> unSelectPanel;  // and this while nothing is
    Ref<GearUpgradeItemContainer> gearUpgradeItemContainer;
    Callback<> onClose;

    Frame& OnBack() override;
    void OnCreate() override;

protected:
    void OnShow(Callback<> onCompleted, bool instant) override;

private:
    void SetStateSelectPanel(bool active);
};
