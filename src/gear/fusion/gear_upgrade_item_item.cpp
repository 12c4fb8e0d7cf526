/*
 * Shows one piece and turns taps into a selection. Initialized fills the cell, SetTick sets its
 * tick, lock and dimming, and a tap opens the choose panel, from which ToggleSelected flips
 * IsSelect and reports to `onSelect`.
 */
#include "gear/fusion/gear_upgrade_item_item.h"

#include "gear/huds/popup_hud.h"
#include "gear/screens/popups/gear_detail_item_popup.h"

void GearUpgradeItemItem::OnCreate() {
    selectButton->AddEvent({this, &GearUpgradeItemItem::OnTap});
    chooseButton->AddEvent({this, &GearUpgradeItemItem::ToggleSelected});
    infoButton->AddEvent({this, &GearUpgradeItemItem::OpenInfo});
}

void GearUpgradeItemItem::Initialized(GearPtr data, CellCallback selected, CellCallback focused) {
    dataStack = std::move(data);
    onSelect = std::move(selected);
    onFocus = std::move(focused);
    // A caller that wants a selected cell sets IsSelect after this call. Tick and lock keep their
    // old look until SetTick runs.
    IsSelect = false;
    CloseChoosePanel();
    Generate();
}

void GearUpgradeItemItem::Generate() {
    const bool isFilled = dataStack != nullptr;
    icon->SetActive(isFilled);
    if (emptyMark) emptyMark->SetActive(!isFilled);
    equipmentGO->SetActive(isFilled && dataStack->IsEquiped());
    levelText->SetText(isFilled ? fmt::format("Lv. {0}", dataStack->CurrentLevel()) : "Empty");
    selectButton->SetState(isFilled);
    if (isFilled) GearUI::ShowPiece(*icon, *frame, *dataStack);
}

void GearUpgradeItemItem::SetTick(int id, int rank, bool defaultValue, bool disableAll) {
    constexpr float kSelectedAlpha = 0.7f;
    constexpr float kLockedAlpha = 0.3f;
    if (IsSelect && disableAll) return SetActive(false);

    // For id 7 and rank 2, with `defaultValue` off, an unselected piece 7 at rank 2 opens at alpha
    // 1.0, and one at rank 3 locks at 0.3. A selected cell is ticked at 0.7 with its button off.
    const bool matches = dataStack && dataStack->Id() == id && dataStack->CurrentRank() == rank;
    const bool isOpen = !IsSelect && (matches || defaultValue || !dataStack);
    const float dimmed = IsSelect ? kSelectedAlpha : kLockedAlpha;
    tick->SetActive(IsSelect);
    locked->SetActive(!isOpen);
    locked->SetAlpha(dimmed);
    icon->SetAlpha(matches && !IsSelect ? 1.0f : dimmed);
    selectButton->SetState(isOpen);
}

void GearUpgradeItemItem::OnTap() {
    GearUI::PlayButtonSound();
    // In a list this closes the other cells' choose panels, so at most this one stays open.
    onFocus(*this);
    if (IsSelect) return ToggleSelected();
    choosePanel->SetActive(!choosePanel->IsActiveSelf());
}

void GearUpgradeItemItem::ToggleSelected() {
    // The flag flips before the report, because OnSelectItem reads it to tell a choice from a
    // release.
    IsSelect = !IsSelect;
    CloseChoosePanel();
    onSelect(*this);
}

void GearUpgradeItemItem::OpenInfo() {
    GearUI::PlayButtonSound();
    PopupHUD::Instance()->Show<GearDetailItemPopup>()->InitData(dataStack, nullptr, false, true,
                                                                {this, &GearUpgradeItemItem::ToggleSelected});
}
