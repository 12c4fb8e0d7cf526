/*
 * Runs the revive countdown and lets one choice through. Showing the page starts the clock, but
 * isChoiceOpen is set only when the background has faded in. EndOffer swaps the revive panel for
 * the fail panel and leaves the choice open, so that a replay or an exit can still be taken.
 * TakeChoice closes it for good until the page is shown again.
 */
#include "run/pages/ui_game_over.h"

#include "economy/currency_ui/rewarded_video_button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "run/pages/leave_run.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

void UIGameOver::Init() {
    reviveButton->Init({this, &UIGameOver::Revive});
}

void UIGameOver::PlayShowAnimation() {
    LevelBg();
    SetTimer(kOfferTime);
    RevivePanal->SetActive(true);
    FailPanal->SetActive(false);

    dotsBackground.ApplyParams();
    contentCanvasGroup->SetAlpha(0.0f);
    DOFade(contentCanvasGroup, 1.0f, {0.4f, 0.1f});
    dotsBackground.backgroundImage->SetColor(kWhite.WithAlpha(0.0f));
    DOFade(dotsBackground.backgroundImage, 1.0f, 0.5f).OnComplete({this, &UIGameOver::OnShown});

    // Until OnShown runs, TakeChoice would turn a revive down, so the button is held back too.
    reviveButton->GetButton()->SetEnabled(false);
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    // From here OnFrame counts down, so about half a second of the five passes during the fade.
    isPlayerDead = true;
}

void UIGameOver::OnShown() {
    isChoiceOpen = true;
    reviveButton->GetButton()->SetEnabled(true);
    UIController::OnPageOpened(this);
    UIGamepadButton::EnableTag(UIGamepadButtonTag::GameOver);
}

void UIGameOver::PlayHideAnimation() {
    DOFade(contentCanvasGroup, 0.0f, 0.2f);
    // The page is reported closed only when the background has turned black, though both panels go
    // at once.
    const auto reportClosed = [this] { UIController::OnPageClosed(this); };
    DOColor(dotsBackground.backgroundImage, kBlack, 0.3f).OnComplete({this, reportClosed});
    RevivePanal->SetActive(false);
    FailPanal->SetActive(false);
}

void UIGameOver::OnFrame() {
    if (!isPlayerDead) return;
    SetTimer(timer - Time::Delta());
    if (timer <= 0.0f) EndOffer();
}

void UIGameOver::Revive(bool success) {
    // Without success nothing changes: the countdown goes on and the choice stays open.
    if (success) PlayAgin();
}

void UIGameOver::PlayAgin() {
    if (!TakeChoice()) return;
    SetTimer(kOfferTime);
    GameController::OnRevive();
}

void UIGameOver::DeclineRevive() {
    // Not while the page fades in, when a finger may still be tapping at the fight.
    if (!isChoiceOpen) return;
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    EndOffer();
}

void UIGameOver::Replay() {
    if (!TakeChoice()) return;
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    GameController::OnReplayLevel();
}

void UIGameOver::OnPauseExitButtonClicked() {
    if (TakeChoice()) LeaveRun(0.7f);
}

void UIGameOver::LevelBg() {
    if (const auto* world = LevelSystem::LevelController::ActiveWorldData()) PanelBg->SetSprite(world->backGround);
}

void UIGameOver::SetTimer(float seconds) {
    timer = std::max(seconds, 0.0f);
    // Rounded up, so 4.2 seconds left reads 5 and fills 0.84 of the bar, and 0 appears only when
    // the time is up.
    timerText->SetText(std::to_string(CeilToInt(timer)));
    fillBar->SetFillAmount(timer / kOfferTime);
}

void UIGameOver::EndOffer() {
    isPlayerDead = false;
    RevivePanal->SetActive(false);
    FailPanal->SetActive(true);
}

bool UIGameOver::TakeChoice() {
    if (!std::exchange(isChoiceOpen, false)) return false;
    // Stops the countdown, which could otherwise still bring up the fail panel after a choice.
    isPlayerDead = false;
    UIGamepadButton::DisableTag(UIGamepadButtonTag::GameOver);
    return true;
}

}  // namespace Corvane
