/*
 * Shows one owned piece and carries out the action chosen on it. InitData stores the piece and the
 * mode flags, and UpdateUI draws everything from them. The action buttons pass the check in
 * AddAction first. The gear panel hears of changes in two ways: a sale raises OnRefreshItem, while
 * equipping and fusing set hasEquipOrEnhance, which OnHide passes on once.
 */
#include "gear/screens/popups/gear_detail_item_popup.h"

#include "economy/currencies/currency_controller.h"
#include "gear/fusion/gear_upgrade_panels.h"
#include "gear/huds/panel_hud.h"
#include "gear/huds/popup_hud.h"
#include "gear/screens/gear_panel.h"
#include "gear/screens/popups/assign_gear_popup.h"
#include "gear/screens/popups/gear_slot_item_detail_popup.h"

using namespace Corvane;
using namespace Gear_Data;

void GearDetailItemPopup::OnCreate() {
    AddAction(*equipButton, &GearDetailItemPopup::ToggleEquipped);
    AddAction(*recycleButton, &GearDetailItemPopup::Sell);
    AddAction(*fuseButton, &GearDetailItemPopup::OpenFusion);
    AddAction(*chooseButton, &GearDetailItemPopup::Choose);
}

// Every action hides the popup, whose buttons can still be hit while it fades.
void GearDetailItemPopup::AddAction(ButtonBase& button, void (GearDetailItemPopup::*action)()) {
    const auto actOnce = [this, action] {
        // The first test stops a second hit during the fade, which could otherwise pay for one
        // sale twice. The second stops actions on a piece that has left the inventory.
        if (Showed() && GearUI::Owned().Holds(data)) (this->*action)();
    };
    button.AddEvent({this, actOnce});
}

void GearDetailItemPopup::InitData(GearPtr gear, GearItemView* cell, bool passive, bool choosing,
                                   Callback<> chooseAction, bool withActions) {
    data = std::move(gear);
    itemData = cell;
    isPassive = passive;
    isChoose = choosing;
    onChoose = std::move(chooseAction);
    actionStatus = withActions;
    UpdateUI();
}

void GearDetailItemPopup::UpdateUI() {
    if (!isPassive) {
        // ToggleEquipped works on the panel's current slot, so that has to match the piece's type.
        // A passive popup keeps the slot it was opened from.
        PanelHUD::Instance()->Gear()->SetCurrentGearSlot(GearUI::Owned().GetGearSlotByGearType(data->GearTypeSoft()));
    }
    UpdateButtons();
    UpdateStats();
    UpdateMainItem();
    if (itemData) itemData->Refresh();
}

void GearDetailItemPopup::UpdateButtons() {
    // Fusing needs a rank below the highest and a combo in the inventory for this id and rank.
    const bool canFuse = !data->IsMaxRank() && GearUI::Owned().GearHasCombo(data->Id(), data->CurrentRank());
    equipButton->SetActive(!isChoose);
    recycleButton->SetActive(!isChoose && data->IsEquiped());
    chooseButton->SetActive(isChoose && actionStatus);
    fuseButton->SetActive(!isChoose && actionStatus && !isPassive && canFuse);

    equipIcon->SetSprite(data->IsEquiped() ? unequipSprite : equipSprite);
    equipText->SetText(data->IsEquiped() ? "UNEQUIP" : "EQUIP");
    sellPriceText->SetText(fmt::format("+{}", SellPrice().Amount()));
}

void GearDetailItemPopup::UpdateStats() {
    constexpr float kUnknownAlpha = 0.3f;
    std::vector<const RankStat*> stats = GearUI::SecondStatsOf(*data);
    // Fits the stats to the rows on screen. With 2 stats and 4 rows, the last two get null and are
    // drawn faint; stats beyond the rows are dropped.
    stats.resize(gearDetailItemStats.size());
    for (std::size_t i = 0; i < stats.size(); ++i) {
        gearDetailItemStats[i]->UpdateUI(stats[i], data->CurrentRank(), data->IsMaxRank(), false,
                                         stats[i] ? 1.0f : kUnknownAlpha);
    }
    titleNextRankText->SetText(data->IsMaxRank() ? "Max rank" : "Next rank");
}

void GearDetailItemPopup::UpdateMainItem() {
    const GearHardData& definition = *data->GetGearHardData();
    GearUI::ShowPiece(*gearIcon, *gearFrame, *data);
    GearUI::ShowRarityTag(*rankIcon, *rankName, data->CurrentRaretyData());
    gearNameText->SetText(definition.Name());
    gearNameText->SetColor(data->CurrentRaretyData().GetColor());
    gearDescriptionText->SetText(definition.Description());
}

void GearDetailItemPopup::ToggleEquipped() {
    GearUI::PlayBackSound();
    GearSlotData& slot = PanelHUD::Instance()->Gear()->CurrentGearSlot();
    // Read before the flag is cleared, as it decides the outcome. The slot is emptied either way:
    // a piece that was on stays off, and one that was off then takes the place of whatever the
    // slot held.
    const bool wasEquipped = data->IsEquiped();
    data->SetIsEquiped(false);
    slot.UnEquipItem();
    if (!wasEquipped) slot.EquipItem(data);

    hasEquipOrEnhance = true;
    // Skips this class's Close, which would play the back sound a second time.
    BasePopup::Close();
    if (!isPassive) return;
    // A passive popup sits on top of the assign list and the slot popup. The list is now out of
    // date and goes away, and the slot popup redraws its piece.
    if (AssignGearPopup* list = PopupHUD::Instance()->AssignGearActive()) list->Hide();
    if (GearSlotItemDetailPopup* popup = PopupHUD::Instance()->GearSlotItemDetail()) {
        popup->SetStatusMainItem(slot.IsExist());
    }
}

ItemClaim GearDetailItemPopup::SellPrice() const {
    const std::vector<ItemClaim>& prices = data->GetGearHardData()->LevelAt(data->CurrentRank()).SellPrices();
    // Only the first price of the current rank is used. A rank without prices gives a default
    // claim.
    return prices.empty() ? ItemClaim() : prices.front();
}

void GearDetailItemPopup::Sell() {
    const ItemClaim price = SellPrice();
    Log::Info("[SellPrice Debug] Gear: {0}, Level: {1}, CurrencyId: {2}, Amount: {3}", data->GetGearHardData()->Name(),
              data->CurrentLevel(), price.Id(), price.Amount());
    GearUI::Discard(data);
    CurrencyController::Add(CurrencyType::Coins, price.Amount());
    // The panel redraws on this event while it is enabled, so a sale leaves hasEquipOrEnhance
    // alone.
    OnRefreshItem();
    Close();
}

void GearDetailItemPopup::OpenFusion() {
    GearUI::PlayButtonSound();
    // Hide and not Close, so no close action runs: the popup comes back through OnFinishUpgrade.
    Hide();
    PanelHUD& panels = *PanelHUD::Instance();
    auto* fusion = panels.GetFrame<GearUpgradePanel1>();
    panels.PauseAndShow(fusion);
    fusion->InitData({this, &GearDetailItemPopup::OnFinishUpgrade}, data);
}

void GearDetailItemPopup::OnFinishUpgrade(bool hasUpgrade) {
    // A fusion that was called off leaves the flag as it was, so an earlier change is still
    // reported when the popup hides.
    if (hasUpgrade) hasEquipOrEnhance = true;
    Hud()->Show(this);
    // The piece may have a new rank by now, so its stats, price and buttons are worked out again.
    UpdateUI();
}

void GearDetailItemPopup::Choose() {
    onChoose();
    Hide();
}

void GearDetailItemPopup::Close() {
    GearUI::PlayBackSound();
    BasePopup::Close();
}

void GearDetailItemPopup::OnHide(Callback<> onCompleted, bool instant) {
    BasePopup::OnHide(std::move(onCompleted), instant);
    if (!actionStatus) return;
    isChoose = false;
    // The flag is cleared as it is handed over, so the next piece opened here doesn't cause a
    // reload by itself.
    PanelHUD::Instance()->Gear()->OnGearDetailClose(std::exchange(hasEquipOrEnhance, false));
}
