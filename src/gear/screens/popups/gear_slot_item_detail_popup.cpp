/*
 * Shows one gear slot and raises its level for coins. UpdateUI makes the slot the panel's current
 * one, which is where a piece picked from the assign list will go. Enhance pays, levels up and
 * calls Refresh to redraw from the slot. After a change of piece, the piece's own popup calls
 * SetStatusMainItem from outside. OnHide tells the panel whether a level was gained, so that it
 * can reload.
 */
#include "gear/screens/popups/gear_slot_item_detail_popup.h"

#include "core/events/event_dispatcher.h"
#include "economy/currencies/currency_controller.h"
#include "gear/huds/panel_hud.h"
#include "gear/screens/gear_panel.h"
#include "gear/screens/popups/assign_gear_popup.h"
#include "ui/notices/purchase_guard.h"

using namespace Corvane;
using namespace Gear_Data;

namespace {

int Coins() {
    return CurrencyController::Get(CurrencyType::Coins);
}

}  // namespace

void GearSlotItemDetailPopup::OnCreate() {
    Log::Info("Coins are start{0}", Coins());
    enhanceButton->AddEvent({this, &GearSlotItemDetailPopup::Enhance});
    assignButton->AddEvent({this, &GearSlotItemDetailPopup::OpenAssign});
    closeButton->AddEvent({this, &GearSlotItemDetailPopup::Close});
}

void GearSlotItemDetailPopup::UpdateUI(GearSlotData* slot, const GearList& list) {
    data = slot;
    listItem = list;
    // Without a slot the popup logs the error and leaves the panel's current slot and its own
    // labels untouched.
    if (!data) return Log::Error("data is null before calling SetStatusMainItem.");

    PanelHUD::Instance()->Gear()->SetCurrentGearSlot(*data);
    Log::Info("data is not null. data.IsExist = {0}", data->IsExist());
    Refresh();
}

void GearSlotItemDetailPopup::Refresh() {
    SetStatusMainItem(data->IsExist());
    UpdateLevels();
    UpdateCounter();
    UpdatePrice();
    // Clears the notice that a failed attempt left, both on opening and after an upgrade that went
    // through.
    lockbarNotify->SetActive(false);
    enhanceButton->SetActive(!data->IsMaxLevel());
}

void GearSlotItemDetailPopup::SetStatusMainItem(bool exists) {
    tileText->SetText(data->GearSlotName());
    mainIcon->SetActive(exists);
    frameIcon->SetActive(exists);
    // The slot's piece is read only when there is one; an empty slot has its icon and frame hidden
    // instead.
    if (exists) GearUI::ShowPiece(*mainIcon, *frameIcon, *data->ItemEquip());
    assignText->SetText(exists ? "Change" : "Assign");
}

void GearSlotItemDetailPopup::UpdateLevels() {
    const int level = data->CurrentLevel();
    // Levels count from 0 and are shown from 1: level 4 reads "Level 5", with "Level 6" as the
    // next.
    currentlevelText->SetText(fmt::format("Level {0}", level + 1));
    currentDescriptionText->SetText(GearUI::Describe(data->Stats().front(), level));
    nextlevelText->SetText(fmt::format("Level {0}", level + 2));
    // At the highest level this asks for one past the table, which Describe answers with the last
    // entry. The arrow and nextLevelGO are hidden then.
    nextDescriptionText->SetText(GearUI::Describe(data->Stats().front(), level + 1));
    arrow->SetActive(!data->IsMaxLevel());
    nextLevelGO->SetActive(!data->IsMaxLevel());
}

void GearSlotItemDetailPopup::UpdateCounter() {
    const int level = data->CurrentLevel();
    const LevelStatData& attack = data->Stats().at(0);
    const LevelStatData& health = data->Stats().at(1);
    AttackText->SetText(GearUI::Describe(attack, level));
    HPText->SetText(GearUI::Describe(health, level));
    // The slot's own two stats, without the bonuses of its piece, which the panel's totals do
    // include.
    TotalText->SetText(fmt::format("{0}", attack.ValueAt(level).Value + health.ValueAt(level).Value));
    // At level 4 of 10 levels the bar is at 5 / 10 = 0.5, and at the last level it is full. The
    // casts prevent an integer division, which would give 0 until then.
    fillBar->SetFillAmount(static_cast<float>(level + 1) / static_cast<float>(data->Levels().size()));
    levelText->SetText(fmt::format("{0} / {1}", level + 1, data->Levels().size()));
}

void GearSlotItemDetailPopup::UpdatePrice() {
    materialContainer->SetActive(!data->IsMaxLevel());
    footerMaxLevel->SetActive(data->IsMaxLevel());
    enhanceCurrencyIcon->SetSprite(Step().PriceUpgrade().Icon());
    enhanceCurrencyNeedText->SetText(std::to_string(Step().PriceUpgrade().Amount()));

    // Shows the first required material. If none is required, an empty stack stands in and the
    // icon is hidden.
    const ItemStack material = Step().EnhanceRequire().empty() ? ItemStack() : Step().EnhanceRequire().front();
    materialIcon->SetActive(!material.IsEmpty());
    materialIcon->SetSprite(material.Icon());
    materialNeedText->SetText(std::to_string(material.Amount()));
}

// Only the coins are checked and taken: nothing in the game pays out materials.
void GearSlotItemDetailPopup::Enhance() {
    if (!Showed() || data->IsMaxLevel()) return;
    // Read once, before the level changes, so that the amount checked is also the amount taken.
    const int price = Step().PriceUpgrade().Amount();
    Log::Info("Coins are{0}", Coins());
    // Too few coins bring up the notice, and neither the coins nor the level change.
    if (!CurrencyController::HasAmount(CurrencyType::Coins, price)) {
        lockbarNotify->SetContent(GameDefine::InsufficientResources).ShowStatic();
        return;
    }
    if (!PurchaseGuard::MayKeep()) return;  // the level is kept in the gear record

    Log::Info("Coins are 2{0}", Coins());
    CurrencyController::Substract(CurrencyType::Coins, price);
    Log::Info("Coins are 3{0}", Coins());
    GearUI::Burst(*enhanceEffect);
    data->Levelup();
    // Has to follow Levelup, so that the labels, the bar and the next price are those of the new
    // level before the labels pulse.
    Refresh();
    PulseLevels();
    // Several upgrades in one visit lead to a single reload of the panel, when this popup hides.
    hasEquipOrEnhance = true;
    Halvek::EventDispatcher::Instance().Dispatch(EventKey::OnUpgradeGear);
}

void GearSlotItemDetailPopup::PulseLevels() {
    GearUI::Pulse(*currentlevelText, timeScaleText);
    GearUI::Pulse(*nextlevelText, timeScaleText);
    // The descriptions rest at kDescriptionScale. With the default rest scale they would end the
    // pulse at another size.
    GearUI::Pulse(*currentDescriptionText, timeScaleText, kDescriptionScale);
    GearUI::Pulse(*nextDescriptionText, timeScaleText, kDescriptionScale);
}

void GearSlotItemDetailPopup::OpenAssign() {
    if (!Showed()) return;
    GearUI::PlayButtonSound();
    // The list is handed over as UpdateUI received it; the assign popup leaves out the equipped
    // pieces itself.
    Hud()->Show<AssignGearPopup>()->UpdateUI(*data, listItem);
}

void GearSlotItemDetailPopup::Close() {
    // Ignores taps that arrive while the popup is already going away, which would repeat the
    // sound.
    if (!Showed()) return;
    GearUI::PlayBackSound();
    Hide();
}

void GearSlotItemDetailPopup::OnHide(Callback<> onCompleted, bool instant) {
    FerrowFrame::OnHide(std::move(onCompleted), instant);
    // Clears the flag as it reports it. With false the panel keeps its grid and totals as they
    // are.
    PanelHUD::Instance()->Gear()->OnGearDetailClose(std::exchange(hasEquipOrEnhance, false));
}
