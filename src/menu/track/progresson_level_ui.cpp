/*
 * Switches one track entry between its three looks and sells it for coins. SetLevel has to come
 * first: the locked and on-sale looks and the payment read ExpLevel, and the purchase record is
 * keyed by the object name it sets. TryBuy pays through TryPay, then MarkAsBought writes the
 * record and redraws the entry.
 */
#include "menu/track/progresson_level_ui.h"

#include <fmt/format.h>

#include "economy/currencies/currency_controller.h"
#include "engine/canvas/controls/button.h"
#include "engine/storage/preferences.h"
#include "ui/notices/lockbar_notify.h"
#include "ui/notices/purchase_guard.h"

using namespace Corvane;

void ProgressonLevelUi::SetLevel(const ExperienceLevelData& level) {
    // Keeps the address, not a copy, so the level must outlive this entry.
    ExpLevel = &level;
    // Saves hold this spelling.
    GetObject().SetName(fmt::format("Lavel : {0}  {1}", level.Level, EnumName(level.rewardType)));
}

bool ProgressonLevelUi::IsBought() const {
    return Preferences::GetInt(ObjectName()) == 1;
}

bool ProgressonLevelUi::IsOnSale() const {
    return bayBtn && bayBtn->GetObject().IsActiveSelf() && bayBtn->IsInteractable();
}

void ProgressonLevelUi::ShowLocked() {
    ShowButton(false);
    Levelnum->SetActive(true);
    // The number is one below the entry's own: an entry with Level 5 shows 4.
    LevelText->SetText(std::to_string(ExpLevel->Level - 1));
    Black_Panel->SetActive(false);
}

void ProgressonLevelUi::ShowOnSale() {
    ShowButton(true);
    priceText->SetText(std::to_string(ExpLevel->coinsRequired));
    LevelText->SetActive(false);
    Levelnum->SetActive(false);
    Black_Panel->SetActive(false);
}

void ProgressonLevelUi::ShowBought(Sprite checkMark) {
    ShowButton(false);
    priceText->SetText(" ");
    upgradeText->SetText("Bought");
    currencyIcon->SetSprite(checkMark);
    LevelText->SetActive(false);
    Levelnum->SetActive(true);
    LevelMark->SetActive(true);
    Black_Panel->SetActive(true);
}

bool ProgressonLevelUi::TryPay() {
    // A recorded entry stops here without a notice, so a repeated TryBuy takes no second payment.
    if (IsBought()) return false;
    if (!CurrencyController::HasAmount(CurrencyType::Coins, ExpLevel->coinsRequired)) {
        lockbar->SetContent("You need more Coins").ShowStatic();
        return false;
    }
    // Asked before the charge, so a refusal costs no coins.
    if (!PurchaseGuard::MayKeep()) return false;  // the mark is kept in the preferences
    CurrencyController::Substract(CurrencyType::Coins, ExpLevel->coinsRequired);
    return true;
}

void ProgressonLevelUi::MarkAsBought(Sprite checkMark) {
    Preferences::SetInt(ObjectName(), 1);
    ShowBought(checkMark);
}

bool ProgressonLevelUi::TryBuy(Sprite checkMark) {
    if (!TryPay()) return false;
    MarkAsBought(checkMark);
    return true;
}

void ProgressonLevelUi::ShowButton(bool isShown) {
    bayBtn->SetInteractable(isShown);
    bayBtn->SetActive(isShown);
}
