#pragma once

#include "run/pages/dots_background.h"
#include "ui/pages/ui_page.h"

class CanvasGroup;
class Image;
class Text;

namespace Corvane {

class RewardedVideoButton;

// The page after the character's death. It offers a revive for an advertisement while a countdown runs, and then a
// replay or the way home. Only the first choice takes effect.
class UIGameOver : public UIPage {
public:
    static constexpr float kOfferTime = 5.0f;  // seconds

    DotsBackground dotsBackground;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<RewardedVideoButton> reviveButton;
    Ref<Object> FailPanal;
    Ref<Object> RevivePanal;
    Ref<Text> timerText;
    Ref<Image> fillBar;
    Ref<Image> PanelBg;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnFrame() override;

    void Revive(bool success);
    // Revives without an advertisement.
    void PlayAgin();
    // Ends the countdown early.
    void DeclineRevive();
    void Replay();
    void OnPauseExitButtonClicked();

    void LevelBg();

private:
    void OnShown();
    void SetTimer(float seconds);
    void EndOffer();
    // False if the player has already chosen.
    bool TakeChoice();

    bool isPlayerDead = false;  // the countdown is running
    bool isChoiceOpen = false;
    float timer = kOfferTime;
};

}  // namespace Corvane
