/*
 * Runs the two fusion screens, one for a given key and one without. Both filter the owned gear and
 * hand the list to a GearUpgradeItemContainer. The keyed screen does so again whenever it is shown
 * or resumed, which drops the selection. Closing resets the container and then calls `onClose`.
 */
#include "gear/fusion/gear_upgrade_panels.h"

#include "gear/huds/popup_hud.h"
#include "gear/screens/popups/gear_detail_item_popup.h"

using GameSystem::Common::UI::Frame;

namespace {

GearList GearBelowTopRank() {
    GearUI::Owned().SortByRarety();
    GearList list = GearUI::Owned().KnownGear();
    // Only the local list loses pieces, and the rest keep their order.
    std::erase_if(list, [](const GearPtr& gear) { return gear->IsMaxRank(); });
    return list;
}

}  // namespace

void GearUpgradePanel1::InitData(Callback<bool> closed, GearPtr key) {
    onClose = std::move(closed);
    gearData = std::move(key);
    hasClickUpgrade = false;
    SetStateSelectPanel(false);
}

void GearUpgradePanel1::SetStateSelectPanel(bool /*active*/) {
    // Without a key, as when OnShow runs before the first InitData, nothing is listed.
    if (!gearData) return;
    GearList twins = GearBelowTopRank();
    // For a key of id 7 at rank 2, only other pieces of id 7 at rank 2 stay. A key at the top rank
    // gets an empty list, since its equals were dropped already.
    std::erase_if(twins, [this](const GearPtr& gear) {
        return gear == gearData || gear->Id() != gearData->Id() || gear->CurrentRank() != gearData->CurrentRank();
    });
    gearUpgradeItemContainer->UpdateUI(twins, {this, &GearUpgradePanel1::SetStateSelectPanel}, gearData, this,
                                       {this, &GearUpgradePanel1::SetDataOnUpgradeGear});
}

void GearUpgradePanel1::OnClose() {
    // The back button, OnBack and the result panel all end here, so this check keeps `onClose`
    // from being called for a panel that is not showing.
    if (!Showed()) return;
    PopupHUD::Instance()->GetGearDetailItemPopup()->InitData(gearData, nullptr);
    Hide();
    gearUpgradeItemContainer->ReturnStateAllItem();
    onClose(hasClickUpgrade);
}

Frame& GearUpgradePanel1::OnBack() {
    OnClose();
    return *this;
}

void GearUpgradePanel1::OnShow(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnShow(std::move(onCompleted), instant);
    SetStateSelectPanel(false);
}

void GearUpgradePanel1::OnPause(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnPause(std::move(onCompleted), instant);
    SetActive(false);
}

void GearUpgradePanel1::OnResume(Callback<> onCompleted, bool instant) {
    SetActive(true);
    // The key may have changed rank since the list was built, so its twins are looked up afresh.
    SetStateSelectPanel(false);
    FerrowFrame::OnResume(std::move(onCompleted), instant);
}

void GearUpgradePanel::OnCreate() {
    backButton->AddEvent({this, [this] { OnBack(); }});
}

void GearUpgradePanel::OnShow(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnShow(std::move(onCompleted), instant);
    // The container reports only when a selection changes, so the opening state has to be set
    // here.
    SetStateSelectPanel(false);
    gearUpgradeItemContainer->UpdateUI(GearBelowTopRank(), {this, &GearUpgradePanel::SetStateSelectPanel}, nullptr,
                                       nullptr, {});
}

void GearUpgradePanel::SetStateSelectPanel(bool active) {
    selectPanel->SetActive(active);
    unSelectPanel->SetActive(!active);
}

Frame& GearUpgradePanel::OnBack() {
    if (!Showed()) return *this;
    Hide();
    gearUpgradeItemContainer->ReturnStateAllItem();
    onClose();
    return *this;
}
