/*
 * Takes one weapon's cell through its stages: Init sets the look and hides the progress panel,
 * OnDisplayed shows the bar, and a full bar leads on to the equip button. Init has to come first,
 * as the later stages use the weapon and the card count that it stores.
 */
#include "run/pages/dropped_card_panel.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "platform/audio/audio_controller.h"
#include "player/weapons/weapons_controller.h"
#include "tween/cases/transform_tween_cases.h"
#include "ui/widgets/sliced_filled_image.h"

namespace Corvane::Brakkan {
namespace {

void PopUp(Object& object, float startScale, float time) {
    object.SetActive(true);
    object.GetTransform().SetLocalScale(startScale);
    // This easing overshoots the full size and settles back, which makes the pop.
    DOScale(object.GetTransform(), 1.0f, time).SetEasing(Ease::Type::BackOut);
}

}  // namespace

void DroppedCardPanel::Init(WeaponData* shownWeapon) {
    weapon = shownWeapon;
    canvasGroup = GetComponent<CanvasGroup>();
    currentCardsAmount = weapon->CardsAmount();

    const RarityData& rarity = WeaponsController::GetRarityData(weapon->GetRarity());
    titleText->SetText(weapon->WeaponName());
    weaponPreviewImage->SetSprite(weapon->Icon());
    weaponBackgroundImage->SetColor(rarity.mainColor);
    rarityText->SetText(rarity.name);
    rarityText->SetColor(rarity.textColor);
    progressPanelObject->SetActive(false);
}

void DroppedCardPanel::OnDisplayed() {
    const int requiredCards = weapon->GetUpgrade(1).price;
    const bool hasEnough = currentCardsAmount >= requiredCards;

    progressFillbarObject->SetActive(true);
    progressEquipButtonObject->SetActive(false);
    progressEquipedObject->SetActive(false);
    progressFillbarText->SetText(fmt::format(fmt::runtime(CARDS_TEXT), currentCardsAmount, requiredCards));
    PopUp(*progressPanelObject, 0.8f, 0.15f);

    // Caps the bar at full, while the text still shows a surplus, as in 12/10. With 3 of 10 cards
    // the share is 0.3. A price of 0 counts as enough, so it is never divided by.
    const float share = hasEnough ? 1.0f : static_cast<float>(currentCardsAmount) / static_cast<float>(requiredCards);
    progressFillbarImage->SetFillAmount(0.0f);
    const TweenHandle fill = DOFillAmount(progressFillbarImage, share, {0.4f, 0.1f});
    // The button comes a second after the bar appears: 0.1 of delay, 0.4 of filling and 0.5 of
    // pause.
    if (hasEnough) fill.OnComplete({this, [this] { CallAfter(0.5f, {this, &DroppedCardPanel::ShowEquipButton}); }});
}

void DroppedCardPanel::ShowEquipButton() {
    progressFillbarObject->SetActive(false);
    PopUp(*progressEquipButtonObject, 0.7f, 0.25f);
    // The subscription brings later changes only, so the label is first set by hand.
    OnInputChanged(Control::GetInputType());
    Control::OnInputChanged.Add(this, &DroppedCardPanel::OnInputChanged);
}

void DroppedCardPanel::OnEquipButtonClicked() {
    WeaponsController::SelectWeapon(weapon);
    progressEquipButtonObject->SetActive(false);
    progressEquipedObject->SetActive(true);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

void DroppedCardPanel::OnInputChanged(InputType inputType) {
    progressEquipButtonText->SetText(inputType == InputType::Gamepad ? "UNLOCKED" : "EQUIP");
}

void DroppedCardPanel::OnDisable() {
    // Ends the subscription that ShowEquipButton made, so that a reused cell does not gather
    // several.
    Control::OnInputChanged.RemoveAll(this);
}

}  // namespace Corvane::Brakkan
