/*
 * Shows a ship's present figures, what the next level adds and costs, and its list of specials.
 * UpdateUI() stores the ship first, because the steps after it read it through data. The check for
 * an evolution comes last, so its popup opens over a finished screen. Levels count from 0 in the
 * data and from 1 on screen.
 */
#include "gear/ship_screens/ship_enhance_popup.h"

#include "core/utilities/game_constants.h"
#include "gear/ship_screens/ship_evolution_popup.h"
#include "gear/ship_screens/ship_panel.h"
#include "ui/frames/hud.h"

void ShipEnhanceItem::UpdateUI(const ShipSpecialInfo& special, int level, bool highlight) {
    constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
    constexpr float kUnreachedAlpha = 0.3f;
    levelText->SetText(fmt::format("Lv.{0}", special.Level));
    discriptionText->SetText(special.GetDescription());
    SetColor(highlight ? kCyan : kWhite);
    // A special's level counts from 1 and the ship's from 0. A ship at 9 is shown as level 10 and
    // has reached a special of level 10, while at 8 that special is faint. The alpha is set after
    // the colour, which carries an alpha of its own.
    SetAlpha(level + 1 < special.Level ? kUnreachedAlpha : 1.0f);
    highLightBar->SetActive(highlight);
}

void ShipEnhancePopup::OnCreate() {
    enhanceButton->AddEvent({this, &ShipEnhancePopup::Enhance});
    closeButton->AddEvent({this, &ShipEnhancePopup::Close});
}

void ShipEnhancePopup::UpdateUI(ShipInfor& ship) {
    data = &ship;
    UpdateInfo();
    UpdateEnhanceStatus();
    UpdateSpecials();
    CheckEvolution();
}

void ShipEnhancePopup::UpdateInfo() {
    const int level = data->CurrentLevel();
    shipIcon->SetSprite(data->GetIcon());
    shipNameText->SetText(data->Name());
    shipLevelText->SetText(fmt::format("Level {0}", level + 1));
    // The fraction is cut off, not rounded: 120.7 shows as 120.
    shipAttackValueText->SetText(fmt::format("{0}", std::trunc(data->GetCurrentAttack())));
    shipHPValueText->SetText(fmt::format("{0}", std::trunc(data->GetCurrentHP())));
    shipAttackIncreaseValueText->SetText(fmt::format("(+{0})", data->GetNextAttackInc(level)));
    shipHPIncreaseValueText->SetText(fmt::format("(+{0})", data->GetNextHPInc(level)));

    priceIcon->SetActive(!data->IsMax());
    priceIcon->SetSprite(data->GetPriceIcon(level + 1));
    priceText->SetText(std::to_string(data->GetPrice(level + 1)));
}

void ShipEnhancePopup::UpdateEnhanceStatus() {
    // The ship has to be below the player's level to go on. With both at 4 the button gives way to
    // the warning, which names 6: the player needs level 5, and that is 6 when counted from 1.
    const bool isPlayerAhead = data->CurrentLevel() < GearUI::PlayerLevel();
    lockbar->SetActive(false);
    enhanceButton->SetState(!data->IsMax());
    enhanceButton->SetActive(isPlayerAhead);
    maxText->SetActive(data->IsMax());
    warning->SetActive(!isPlayerAhead);
    levelReachText->SetText(std::to_string(SaturatingAdd(GearUI::PlayerLevel(), 2)));
}

void ShipEnhancePopup::UpdateSpecials() {
    const std::vector<ShipSpecialInfo>& specials = data->ShipSpecial();
    GearUI::FitCells(Items, specials.size(), itemPrefab, *container);
    for (std::size_t i = 0; i < specials.size(); ++i) Items[i]->UpdateUI(specials[i], data->CurrentLevel(), false);
}

void ShipEnhancePopup::CheckEvolution() {
    enhanceText->SetText(data->CheckEnvoluration() ? "Evolve" : "Enhance");
    ShipEvolutionary* stage = data->GetShipEvolution();
    // A stage's level counts from 1, so a ship at 9 opens the popup for a stage of level 10. With
    // no stage, or one at another level, just the button's label has changed.
    if (!stage || stage->Level != data->CurrentLevel() + 1) return;
    stage->EvolutionState = true;
    Hud()->Show<ShipEvolutionPopup>()->Init(*data);
}

void ShipEnhancePopup::ChangeTextOnEnhance(bool playEffect) {
    for (const Text* label : {shipAttackValueText, shipHPValueText, shipLevelText})
        GearUI::Pulse(*label, timeScaleText);
    if (playEffect) GearUI::Burst(*enhanceEffect);
}

void ShipEnhancePopup::Enhance() {
    ShowToastAt(lockbar->SetContent(GameDefine::InsufficientResources), enhanceButton->GetTransform());
}

void ShipEnhancePopup::Close() {
    // A second tap while the popup is going away must not run onClose again. AddOnClose() replaces
    // the callback, so one is kept at a time.
    if (!Showed()) return;
    GearUI::PlayBackSound();
    Hide();
    onClose();
}
