/*
 * Draws a character's card and handles its selection, upgrades and reveal. Init must come first,
 * since the other methods rely on the character and gamepad button it sets. A tap on the buy
 * button selects the card, then BuyUpgrade charges, raises the level and starts the animations,
 * which read the new level. The cards share one static reference to the selected card, through
 * which Select turns the previous one off. storedIsLocked keeps the state last shown, and
 * OnPanelOpened compares it with the character to decide on the reveal.
 */
#include "menu/upgrades/character_panel_ui.h"

#include <algorithm>
#include <cctype>

#include "core/utilities/core_extensions.h"
#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "menu/upgrades/ui_characters_panel.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/body/base_character_graphics.h"
#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {
namespace {

constexpr Vector2 kStarSize{19.4f, 19.4f};
constexpr Vector3 kPoppedScale{1.3f, 1.3f, 0.0f};

// All in seconds.
constexpr float kRevealPause = 0.5f;
constexpr float kRevealTime = 0.6f;
constexpr float kPipTime = 0.3f;
constexpr float kPopTime = 0.2f;
constexpr float kPopDelay = 0.03f;

std::string InCapitals(std::string text) {
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

}  // namespace

void CharacterPanelUI::Init(CharacterData* shownCharacter, UICharactersPanel* panel) {
    character = shownCharacter;
    charactersPanel = panel;
    panelRectTransform = RectOf(*this);
    gamepadButton = upgradesBuyButton->GetComponent<UIGamepadButton>();
    GetObject().SetName(character->id);
    PreparePips();

    storedIsLocked = !IsUnlocked();
    if (storedIsLocked) {
        ShowLocked();
    } else {
        if (character->IsSelected()) Select();
        ShowUnlocked();
    }
    mainButton->onClick.Add(this, &CharacterPanelUI::OnSelectButtonClicked);
}

// Hides the pips that stand for no upgrade, and puts a star on those that change the look.
void CharacterPanelUI::PreparePips() const {
    for (std::size_t index = 0; index < upgradesStatesImages.size(); ++index) {
        const Image& pip = *upgradesStatesImages[index];
        // Entry 0 of the upgrades is the starting level and has no pip: with 4 upgrades, pips 0 to
        // 2 are shown and the rest hidden. Adding 1 to the index, rather than taking 1 from the
        // size, also keeps an empty list from wrapping round.
        const bool hasUpgrade = index + 1 < character->upgrades.size();
        pip.SetActive(hasUpgrade);
        if (!hasUpgrade || !character->upgrades[index + 1].changeStage) continue;

        RectTransform& star = RectOf(*charactersPanel->GetStageStarObject());
        // The parent comes first, because the size and position set below are relative to it.
        star.SetParent(&pip.GetTransform());
        ResetLocal(star);
        star.SetSizeDelta(kStarSize);
        star.SetAnchoredPosition(Vector2(0.0f));
        star.SetActive(true);
    }
}

void CharacterPanelUI::ShowUnlocked() {
    titleText->SetText(InCapitals(character->characterName));
    previewImage->SetSprite(character->GetCurrentStage().previewSprite);
    lockedStateObject->SetActive(false);
    upgradesStateObject->SetActive(true);
    powerObject->SetActive(true);
    RedrawUpgradeElements();
    RedrawPower();
}

void CharacterPanelUI::ShowLocked() const {
    titleText->SetText(LOCKED_NAME);
    previewImage->SetSprite(character->lockedSprite);
    previewImage->SetColor(lockedPreviewColor);
    upgradesStateObject->SetActive(false);
    powerObject->SetActive(false);
    SetRequiredLevel(character->requiredLevel);
}

void CharacterPanelUI::SetRequiredLevel(int level) const {
    lockedStateObject->SetActive(true);
    lockedStateText->SetText(std::to_string(level));
}

bool CharacterPanelUI::IsUnlocked() const {
    return character->IsUnlocked();
}

bool CharacterPanelUI::IsNextUpgradeCanBePurchased() const {
    const CharacterUpgrade* next = character->GetNextUpgrade();
    // The null test has to stand before the price is read: at the top level there is no next
    // upgrade.
    return IsUnlocked() && next && CurrencyController::HasAmount(next->currencyType, next->price);
}

void CharacterPanelUI::RedrawPower() const {
    powerText->SetText(std::to_string(character->GetCurrentUpgrade().stats.power));
}

void CharacterPanelUI::RedrawUpgradeElements() {
    for (int index = 0; index < std::ssize(upgradesStatesImages); ++index) {
        // At upgrade index 2, pips 0 and 1 are lit. Pips are lit here but not put out again, which
        // suits levels that only go up.
        const bool isBought = character->IsMaxUpgrade() || index < character->GetCurrentUpgradeIndex();
        if (isBought) upgradesStatesImages[index]->SetColor(upgradeStateActiveColor);
    }
    ShowBuyButtonOrMax();
    RedrawUpgradeButton();
}

void CharacterPanelUI::ShowBuyButtonOrMax() const {
    upgradesMaxObject->SetActive(character->IsMaxUpgrade());
    upgradesBuyButton->SetActive(!character->IsMaxUpgrade());
}

void CharacterPanelUI::RedrawUpgradeButton() {
    const CharacterUpgrade* next = character->GetNextUpgrade();
    // At the top level the button keeps its last contents, as ShowBuyButtonOrMax hides it then.
    if (!next) return;

    const bool isAffordable = CurrencyController::HasAmount(next->currencyType, next->price);
    upgradesBuyButtonImage->SetSprite(isAffordable ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite);
    gamepadButton->SetFocus(isAffordable && IsSelected());
    upgradesBuyCurrencyImage->SetSprite(CurrencyController::GetCurrency(next->currencyType).Icon());
    upgradesBuyButtonText->SetText(CurrencyHelper::Format(next->price));
    upgradesText->SetText(next->changeStage ? EVOLVE_TEXT : UPGRADE_TEXT);
}

void CharacterPanelUI::Select() {
    // Taken before the shared reference is overwritten. Turning the old card off before this one
    // on also matters if both are the same card: it ends up selected.
    const CharacterPanelUI* previous = selectedCharacterPanelUI;
    if (previous) previous->UnselectCharacter();

    selectionImage->SetActive(true);
    selectedCharacterPanelUI = this;
    // Must follow the assignment above, because the gamepad focus depends on IsSelected, which
    // reads that reference.
    RedrawUpgradeButton();
    CharactersController::SelectCharacter(character);

    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // The first card to be selected finds no previous one, so restoring the saved choice in Init
    // does not make the character jump.
    if (previous && player) player->Jump();
}

void CharacterPanelUI::UnselectCharacter() const {
    selectionImage->SetActive(false);
    gamepadButton->SetFocus(false);
}

void CharacterPanelUI::OnSelectButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || character->IsSelected()) return;
    PlayButtonSound();
    // A locked card answers a tap with the sound alone.
    if (IsUnlocked()) Select();
}

void CharacterPanelUI::OnUpgradeButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || character->IsMaxUpgrade()) return;
    // Selecting first means that the upgrade also shows on the character in the scene, which
    // ShowUpgradeOnPedestal changes for the selected character only. If the price is too high, the
    // card is still selected.
    OnSelectButtonClicked();
    if (IsNextUpgradeCanBePurchased()) BuyUpgrade();
    PlayButtonSound();
}

void CharacterPanelUI::BuyUpgrade() {
    // Fetched before the level goes up, since GetNextUpgrade would afterwards give the following
    // entry, with another price.
    const CharacterUpgrade& next = *character->GetNextUpgrade();
    isUpgradeAnimationPlaying = true;
    CurrencyController::Substract(next.currencyType, next.price);
    character->UpgradeCharacter();

    ShowUpgradeOnPedestal();
    PlayUpgradeAnimation();
    RedrawUpgradeButton();
    RedrawPower();
}

void CharacterPanelUI::ShowUpgradeOnPedestal() const {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // The character in the scene is the selected one, so an upgrade of another must not change its
    // look or stats.
    if (!player || !character->IsSelected()) return;

    const CharacterUpgrade& upgrade = character->GetCurrentUpgrade();
    if (upgrade.changeStage) {
        PlayUpgradeAnimation(upgrade.stageIndex);
        player->SetGraphics(character->stages.at(upgrade.stageIndex).prefab, true, true);
    } else {
        player->Graphics()->PlayUpgradeParticle();
        player->Graphics()->PlayBounceAnimation();
    }
    player->SetStats(upgrade.stats);
    player->Jump();
}

void CharacterPanelUI::PlayUpgradeAnimation() {
    // The level has already gone up: after buying level 3 this is pip 2.
    const int index = character->GetCurrentUpgradeIndex() - 1;
    if (index >= 0 && index < std::ssize(upgradesStatesImages)) {
        DOColor(upgradesStatesImages[index], upgradeStateActiveColor, kPipTime)
            .OnComplete({this, &CharacterPanelUI::EndUpgradeAnimation});
    } else {
        // With no pip to light, no tween would call this, and isUpgradeAnimationPlaying would stay
        // set.
        EndUpgradeAnimation();
    }
    // Not left to the end of the tween: after the last upgrade the buy button goes at once, while
    // the pip is still changing colour.
    ShowBuyButtonOrMax();
}

void CharacterPanelUI::EndUpgradeAnimation() {
    isUpgradeAnimationPlaying = false;
    RedrawUpgradeButton();
}

void CharacterPanelUI::PlayUpgradeAnimation(int stageIndex) const {
    previewImage->SetSprite(character->stages.at(stageIndex).previewSprite);
    // Enlarged at once, so the picture is already at 1.3 during the 0.03 second delay, then
    // shrinks to 1 in 0.2 seconds.
    previewImage->GetTransform().SetLocalScale(kPoppedScale);
    DOScale(previewImage, 1.0f, {kPopTime, kPopDelay}).SetEasing(Ease::Type::SineIn);
}

void CharacterPanelUI::OnPanelOpened() {
    if (IsNewCharacterOpened()) {
        // Cleared when the reveal is queued, so that opening the panel again does not queue a
        // second one.
        storedIsLocked = false;
        const CharacterDynamicAnimation reveal{this, kRevealPause, {this, &CharacterPanelUI::PlayOpenAnimation}};
        UICharactersPanel::AddAnimations({reveal}, character->IsSelected());
    } else if (IsUnlocked()) {
        // The progression track may have given it a new look meanwhile.
        previewImage->SetSprite(character->GetCurrentStage().previewSprite);
    }
    RedrawUpgradeElements();
    RedrawPower();
}

void CharacterPanelUI::PlayOpenAnimation() {
    ShowUnlocked();
    // ShowUnlocked leaves the tint from ShowLocked on the picture, so the fade starts from
    // lockedPreviewColor. Without it the new picture would keep that tint.
    DOColor(previewImage, kWhite, kRevealTime);
}

}  // namespace Corvane::Brakkan
