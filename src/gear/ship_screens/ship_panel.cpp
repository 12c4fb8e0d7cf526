/*
 * Runs the screen of one ship and its actions. A tap in the list comes in as OnSelectShip and
 * leads to UpdateInforShip(), which stores the ship and redraws the texts, buttons and figures
 * from it. The actions work on that stored ship, so one must have been shown before they run. The
 * ships themselves belong to ShipData, and the panel just points at one.
 */
#include "gear/ship_screens/ship_panel.h"

#include "core/events/event_dispatcher.h"
#include "economy/items/inventory.h"
#include "economy/player_level/unlock_feature.h"
#include "gear/huds/popup_hud.h"
#include "gear/registry/game_resources.h"
#include "gear/ship_screens/ship_enhance_popup.h"
#include "gear/ships/ship_data.h"

using Halvek::EventDispatcher;

namespace {

ShipData& Ships() {
    return GameResources::Instance().GetShipData();
}

}  // namespace

void ShowToastAt(LockbarNotify& toast, const Transform& button) {
    // Puts the toast one unit below the button before it is shown.
    toast.GetTransform().SetPosition(button.Position() - kUp);
    toast.Show();
}

void ShipPanel::OnCreate() {
    backButton->AddEvent({this, &ShipPanel::Close});
    buyShipButton->AddEvent({this, &ShipPanel::Buy});
    enhanceButton->AddEvent({this, &ShipPanel::OpenEnhance});
    equipButton->AddEvent({this, &ShipPanel::Equip});
    trialButton->AddEvent({this, &ShipPanel::Try});
    infoShipButton->AddHoldEvent({this, [this] { shipInfoPanel->SetActive(true); }});
    infoShipButton->AddReleaseEvent({this, [this] { shipInfoPanel->SetActive(false); }});
    EventDispatcher::Instance().AddListener<EventKey::OnSelectShip>(
        {this, [this](const EventKey::OnSelectShip& event) { UpdateInforShip(event.ID); }});
}

void ShipPanel::OnEnable() {
    // Closing the panel while the button is held could leave this open, so each showing starts
    // with it hidden.
    shipInfoPanel->SetActive(false);
    UpdateUI();
    Ships().SetSaw(true);
}

void ShipPanel::UpdateUI() {
    lockbarNotify->SetActive(false);
    UpdateInforShip(Ships().CurrentShip());
}

void ShipPanel::UpdateInforShip(int id) {
    ShipInfor* ship = Ships().GetShipInfor(id);
    // Returning before shipInfo is touched keeps the last ship on show and the pointer valid for
    // the buttons.
    if (!ship) return;
    shipInfo = ship;
    shipList->MoveFrameTo(id);
    UpdateInfo();
    UpdateButtons();
    UpdatePower();
}

void ShipPanel::UpdateInfo() {
    shipIcon->SetSprite(shipInfo->GetIcon());
    specialExtIcon->SetSprite(shipInfo->ExtIcon());
    shipNameText->SetText(shipInfo->Name());
    shipDescriptionText->SetText(shipInfo->Description());
    shipExtDescriptionText->SetText(shipInfo->GetCurrentSpecialText());
}

void ShipPanel::UpdateButtons() {
    const bool isOwned = shipInfo->Unlocked();
    unlockGroup->SetActive(!isOwned);
    buyShipButton->SetState(!shipInfo->ComingSoon());
    // A trial is offered for a ship that is not owned but could be unlocked at the player's level.
    // The sum stops at the largest value instead of overflowing.
    trialButton->SetActive(!isOwned && shipInfo->CanUnlock(SaturatingAdd(GearUI::PlayerLevel(), 1)));

    enhanceGroup->SetActive(isOwned);
    enhanceButton->SetActive(!shipInfo->IsMax());
    // Below the top level the button is visible, but it works only once the feature is unlocked
    // too.
    enhanceButton->SetState(!shipInfo->IsMax() && GearUI::IsUnlocked(&UnlockFeature::CanUnlockEnhanceShip));

    const bool isCurrent = shipInfo->ID() == Ships().CurrentShip();
    equipButton->SetState(!isCurrent);
    equipButton->SetIconStatus(!isCurrent);
    equipText->SetText(isCurrent ? "EQUIPPED" : "EQUIP");
}

void ShipPanel::UpdatePower() {
    // An owned ship shows its level with GetDamage() and GetHP(). One that is not owned is shown
    // as level 1 with its current attack and HP.
    if (shipInfo->Unlocked()) {
        shipLevelText->SetText(fmt::format("Level {0}", shipInfo->CurrentLevel() + 1));
        shipAttackValueText->SetText(std::to_string(shipInfo->GetDamage()));
        shipHPValueText->SetText(std::to_string(shipInfo->GetHP()));
        return;
    }
    shipLevelText->SetText("Level 1");
    shipAttackValueText->SetText(fmt::format("{0}", shipInfo->GetCurrentAttack()));
    shipHPValueText->SetText(fmt::format("{0}", shipInfo->GetCurrentHP()));
    // Not every look of the panel has this picture, so the reference may be empty.
    if (unlockIcon) unlockIcon->SetSprite(shipInfo->GetUnlockIcon());
}

void ShipPanel::Buy() {
    if (shipInfo->Unlocked()) return;
    GearUI::PlayButtonSound();
    // Entry 0 of the prices is the cost of the ship itself; the enhance popup asks for level + 1.
    const ItemStack price(shipInfo->GetCurrency(0), shipInfo->GetPrice(0));
    Inventory& items = GameResources::GetInventory();
    if (!items.EnoughPrice(price)) {
        return ShowToastAt(lockbarNotify->SetContent(GameDefine::InsufficientResources), buyShipButton->GetTransform());
    }

    const int id = shipInfo->ID();
    Ships().BuyShip(id);
    items.Remove(price.Id(), price.Amount());
    // Sent after the ship is bought and the price is taken, because listeners redraw at once:
    // ShipItem reads Unlocked() to drop its lock and show the level.
    EventDispatcher::Instance().Dispatch(EventKey::OnBuyShip{id});
    GearUI::Burst(*enhanceEffect);
    UpdateInforShip(id);
}

void ShipPanel::Equip() {
    GearUI::PlayButtonSound();
    const int id = shipInfo->ID();
    const bool hasChanged = Ships().SetCurrentShip(id);
    UpdateInforShip(id);
    // Equipping the ship that is already current redraws the panel but tells no one of a change.
    if (hasChanged) EventDispatcher::Instance().Dispatch(EventKey::OnShipChange{id});
}

void ShipPanel::Try() {
    GearUI::PlayButtonSound();
    Ships().SetTrial(true, shipInfo->ID(), false);
}

void ShipPanel::OpenEnhance() {
    if (!Showed()) return;
    GearUI::PlayButtonSound();
    ShipEnhancePopup& popup = *PopupHUD::Instance()->Show<ShipEnhancePopup>();
    // Set before the popup is filled, so that closing it brings the panel up to date. UpdateUI()
    // goes back to the current ship, which need not be the one that was opened here.
    popup.AddOnClose({this, &ShipPanel::UpdateUI});
    popup.UpdateUI(*shipInfo);
}

void ShipPanel::Close() {
    if (!Showed()) return;
    GearUI::PlayBackSound();
    Hide();
}

void ShipPanel::ShowLockBarNotify_2(int level, const Transform& at) {
    constexpr float kMoveTime = 0.5f;  // seconds
    ShowToastAt(lockbarNotify->SetContent("Unlock at !", kMoveTime, true, std::to_string(level)), at);
}
