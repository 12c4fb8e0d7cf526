/*
 * Shows progress towards the next character as a chain of tweens: the panel unfolds, the bar and
 * the silhouette move to the new fraction together, and then the continue text and the gamepad tag
 * are turned on. Each step begins at the end of the tween held in stepCase, so killing that handle
 * stops the chain wherever it stands. The data is static and has to be set by SetData first, since
 * the opening step reads the character's last stage.
 */
#include "menu/upgrades/ui_character_suggestion.h"

#include <fmt/format.h>

#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/characters/character_data.h"
#include "tween/cases/image_tween_cases.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/cases/transform_tween_cases.h"
#include "ui/pages/ui_controller.h"
#include "ui/widgets/sliced_filled_image.h"

namespace Corvane::Brakkan {
namespace {

constexpr Vector2 kFoldedSize{0.0f, 335.0f};
constexpr Vector3 kOpenSize{0.0f, 915.0f, 0.0f};

// All in seconds.
constexpr float kUnfoldTime = 0.4f;
constexpr float kFillTime = 0.6f;
constexpr float kBeamTime = 0.3f;

}  // namespace

void UICharacterSuggestion::SetData(float lastProgress, float currentProgress, const CharacterData* character) {
    lastProgression = lastProgress;
    currentProgression = currentProgress;
    characterData = character;
}

void UICharacterSuggestion::PlayShowAnimation() {
    ShowReached(false);
    continueText->SetActive(false);

    const CharacterStageData& look = characterData->stages.back();
    characterImage->SetSprite(look.previewSprite);
    characterFillImage->SetSprite(look.lockedSprite);
    // The silhouette is the bar's complement. Going from 0.25 to 0.5, it starts at 0.75 and Fill
    // takes it down to 0.5 while the bar rises.
    characterFillImage->SetFillAmount(1.0f - lastProgression);
    fillbarImage->SetFillAmount(lastProgression);
    // Shows the new figure from the start, without counting up. The cast drops the fraction, so
    // 0.678 reads 67%.
    persentageText->SetText(fmt::format("{0}%", static_cast<int>(currentProgression * 100.0f)));

    panelRectTransform->SetSizeDelta(kFoldedSize);
    stepCase = DOSize(panelRectTransform, kOpenSize, kUnfoldTime)
                   .SetEasing(Ease::Type::BackOut)
                   .OnComplete({this, &UICharacterSuggestion::Fill});
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
}

void UICharacterSuggestion::Fill() {
    // Same time and easing as the silhouette's tween below, so the two fractions add up to 1 all
    // the way.
    DOFillAmount(fillbarImage, currentProgression, kFillTime).SetEasing(Ease::Type::CubicOut);
    stepCase = DOFillAmount(characterFillImage, 1.0f - currentProgression, kFillTime)
                   .SetEasing(Ease::Type::CubicOut)
                   .OnComplete({this, &UICharacterSuggestion::Finish});
}

void UICharacterSuggestion::Finish() {
    continueText->SetActive(true);
    if (currentProgression >= 1.0f) {
        ShowReached(true);
        // The beam has just been switched on, so it is shrunk to nothing before it grows into
        // view.
        lightBeamImage->GetTransform().SetLocalScale(0.0f);
        DOScale(lightBeamImage, 1.0f, kBeamTime).SetEasing(Ease::Type::BackOut);
    }
    UIGamepadButton::EnableTag(UIGamepadButtonTag::CharacterSuggestion);
    UIController::OnPageOpened(this);
}

void UICharacterSuggestion::ShowReached(bool isReached) const {
    nextCharacterText->SetActive(!isReached);
    fillbarObject->SetActive(!isReached);
    characterUnlockedText->SetActive(isReached);
    lightBeamImage->SetActive(isReached);
    unlockedTextObject->SetActive(isReached);
}

void UICharacterSuggestion::PlayHideAnimation() {
    // Left running, it would give the gamepad to a page that has closed.
    KillActive(stepCase);
    UIController::OnPageClosed(this);
}

void UICharacterSuggestion::ContinueButton() {
    UIController::HidePage<UICharacterSuggestion>();
    UIController::ShowPage<UIMainMenu>();
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
}

}  // namespace Corvane::Brakkan
