/*
 * Shows the results of a level and pays its coins once. SetData stores the results and has to come
 * before PlayShowAnimation, which resets the page, counts the figures up, lays out the cards and
 * then offers either a free collect or the choice between an advertisement and continuing. Both
 * buttons end in PayAndClose, collect by way of the multiplier and continue directly. The flags
 * isPaid and isClosing let only the first payment and the first closing through.
 */
#include "run/pages/ui_complete.h"

#include <fmt/format.h>

#include "economy/currencies/currency_controller.h"
#include "economy/energy/energy_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "platform/audio/audio_controller.h"
#include "platform/controls/ui_gamepad_button.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "run/pages/dropped_card_panel.h"
#include "run/pages/reward_system.h"
#include "run/pages/ui_game.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/rect_transform_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "tween/tween.h"
#include "ui/hints/tutorial_manager.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

using Brakkan::DroppedCardPanel;
using Brakkan::WeaponData;

namespace {

constexpr float kPanelHeight = 335.0f;
constexpr float kPanelHeightWithCards = 815.0f;
constexpr int kEnergyGift = 5;
constexpr std::string_view kCollectHint = TutorialManager::TUTORIAL_LEVEL_COMPLETE_BUTTON;

// Seconds from the start of the page.
constexpr float kReadyDelay = 0.7f;
constexpr float kReadyDelayWithCards = 1.1f;
constexpr float kCollectDelay = 1.0f;
constexpr float kAcquireDelay = 1.2f;
constexpr float kContinueDelay = 1.7f;

}  // namespace

void UIComplete::Init() {
    cardsUIPool = std::make_unique<Pool>(dropCardPrefab, cardsContainerTransform);
    continueButton->onClick.Add(this, &UIComplete::OnContinueButtonClicked);
    collectButton->onClick.Add(this, &UIComplete::OnCollectButtonClicked);
}

void UIComplete::OnDestroy() {
    // There is no pool yet if the page is destroyed before Init.
    if (cardsUIPool) PoolManager::DestroyPool(cardsUIPool.get());
}

void UIComplete::SetData(int world, int level, int money, int experience, std::vector<WeaponData*> cards,
                         int resources) {
    currentWorld = world;
    currentLevel = level;
    collectedMoney = money;
    collectedExperience = experience;
    collectedCards = std::move(cards);
    collectedResources = resources;
}

void UIComplete::UpdateExperienceLabel(int experienceGained) {
    experienceGainedText->SetText(std::to_string(experienceGained));
}

void UIComplete::PlayShowAnimation() {
    ResetLook();
    levelText->SetText(fmt::format(fmt::runtime(LEVEL_TEXT), currentWorld, currentLevel));
    DOColor(dotsBackground.backgroundImage, kWhite, 0.1f);
    DOFade(panelContentCanvasGroup, 1.0f, {0.3f, 0.1f});
    CountUp(moneyGainedText, collectedMoney, 0.2f);
    CountUp(experienceGainedText, collectedExperience, 0.3f);
    if (!collectedCards.empty()) ShowCards();
    UpdateLevelData();

    rewardSystem::instance->InitData(collectedMoney);
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    // The free collect is claimed by the hint's mark in the preferences: one that cannot be kept would come again.
    if (TutorialManager::i && !TutorialManager::HasPlayed(kCollectHint) && Preferences::CanWrite()) {
        OfferFreeCollect();
    } else {
        OfferChoice(collectedCards.empty() ? kReadyDelay : kReadyDelayWithCards);
    }
}

void UIComplete::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

void UIComplete::ResetLook() {
    // The same page serves one level after another, so the flags start afresh; with isPaid still
    // set, the next level would pay nothing.
    isCollectingFree = false;
    isPaid = false;
    isClosing = false;
    dotsBackground.ApplyParams();
    dotsBackground.backgroundImage->SetColor(kWhite.WithAlpha(0.0f));
    cardsUIPool->ReturnToPoolEverything();
    panelRectTransform->SetSizeDelta({0.0f, kPanelHeight});
    panelContentCanvasGroup->SetAlpha(0.0f);

    RewardsSystem->SetAlpha(0.0f);
    collectButton->SetActive(false);
    collectButtonCanvas->SetAlpha(0.0f);
    continueButton->SetInteractable(false);
    continueButton->SetActive(false);
    continueButtonCanvas->SetAlpha(0.0f);
}

void UIComplete::CountUp(Ref<Text> label, int amount, float delay) {
    label->SetText("0");
    const auto show = [label](float value) {
        // Pads to two digits, so 7 becomes 07 before it goes into PLUS_TEXT.
        label->SetText(fmt::format(fmt::runtime(PLUS_TEXT), fmt::format("{:02}", RoundToInt(value))));
    };
    Tween::DoFloat(0.0f, static_cast<float>(amount), 0.4f, {label, show}, delay);
}

void UIComplete::ShowCards() {
    std::vector<WeaponData*> shown;
    for (WeaponData* weapon : collectedCards) {
        // One cell for each weapon, however many of its cards were won. For cards A, A, B the
        // cells begin to fade in at 0.45 and 0.55 seconds, since the delay counts the cells shown
        // and not the cards.
        if (std::ranges::find(shown, weapon) != shown.end()) continue;
        const float delay = static_cast<float>(shown.size()) * 0.1f + 0.45f;
        shown.push_back(weapon);

        auto* cell = cardsUIPool->GetPooledObject()->GetComponent<DroppedCardPanel>();
        // Init finds the canvas group that the next lines ask the cell for, so it comes first.
        cell->Init(weapon);
        cell->GetCanvasGroup()->SetAlpha(0.0f);
        // The cell's own bar waits until the cell has faded in, so its filling is not missed.
        DOFade(cell->GetCanvasGroup(), 1.0f, {0.5f, delay}).OnComplete({cell, &DroppedCardPanel::OnDisplayed});
    }
    DOSize(panelRectTransform, {0.0f, kPanelHeightWithCards, 0.0f}, 0.4f).SetEasing(Ease::Type::BackOut);
}

void UIComplete::UpdateLevelData() {
    LevelCoins->SetText(std::to_string(collectedMoney));
    LevelResources->SetText(std::to_string(collectedResources));
    if (const auto* world = LevelSystem::LevelController::ActiveWorldData()) PanelBg->SetSprite(world->backGround);

    // The first world gives no energy and hides the display. In later ones the gift is added as
    // the page opens, whichever button is pressed afterwards.
    const bool givesEnergy = currentWorld > 1;
    EnergyUi->SetActive(givesEnergy);
    if (givesEnergy) {
        LevelEnergy->SetText(std::to_string(EnergyManager::Instance()->EnergyAdDelay));
        EnergyManager::Instance()->AddEnergy(kEnergyGift);
    }
    CallAfter(kAcquireDelay, {this, &UIComplete::DelayAcquire});
}

void UIComplete::DelayAcquire() {
    UIController::GetPage<UIGame>()->AcquirePanel->SetActive(true);
}

void UIComplete::OfferFreeCollect() {
    // Everything appears at once here instead of fading in, and the continue button stays off, as
    // ResetLook left it.
    RewardsSystem->SetAlpha(1.0f);
    collectButtonCanvas->SetAlpha(1.0f);
    collectButton->SetActive(true);
    collectAdMark->SetActive(false);
    // Collect is the only way out, so a gamepad must reach it too.
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Complete);

    Transform& button = collectButton->GetTransform();
    // The button was switched on just above, so the canvas is brought up to date before the hint
    // is pointed at it.
    Canvas::ForceUpdate();
    TutorialManager::i->SetStepReferences(kCollectHint, button.Parent(), &button);
    TutorialManager::i->TryShowTutorialStep(kCollectHint);
}

void UIComplete::OfferChoice(float readyDelay) {
    DOFade(RewardsSystem, 1.0f, {0.3f, kCollectDelay});
    DOFade(collectButtonCanvas, 1.0f, {0.5f, kCollectDelay});
    CallAfter(kCollectDelay, {this, [this] { collectButton->SetActive(true); }});
    // The alpha shows nothing until the object is switched on at 1.7 seconds. By then becomeReady
    // has run, at 0.7 or with cards at 1.1, so the button can be pressed as soon as it appears.
    continueButtonCanvas->SetAlpha(1.0f);
    CallAfter(kContinueDelay, {this, [this] { continueButton->SetActive(true); }});

    const auto becomeReady = [this] {
        UIController::OnPageOpened(this);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Complete);
        continueButton->SetInteractable(true);
    };
    CallAfter(readyDelay, {this, becomeReady});
}

void UIComplete::OnCollectButtonClicked() {
    // Further presses do nothing once the coins are paid or the free collect is under way.
    if (isPaid || isCollectingFree) return;
    if (!TutorialManager::i || !TutorialManager::i->IsShow()) {
        rewardSystem::instance->GetTheReward();
        return;
    }
    isCollectingFree = true;
    rewardSystem::instance->StopHand();
    // Paid in the frame that marks the hint as played, so that one write holds both.
    Pay(rewardSystem::instance->Reward());
    // Closing waits for the hint's callback: RewardCollect goes through CollectReward to
    // PayAndClose, whose Pay then does nothing. With 100 coins and a multiplier of 2, 200 are paid
    // above and not a second time here.
    TutorialManager::i->HideTutorial(kCollectHint, {this, &UIComplete::RewardCollect});
    collectAdMark->SetActive(true);
}

void UIComplete::RewardCollect() {
    rewardSystem::instance->CollectReward();
}

void UIComplete::OnContinueButtonClicked() {
    Time::SetScale(1.0f);
    // Continuing pays the plain coins, whatever zone the hand was in.
    PayAndClose(collectedMoney);
}

void UIComplete::PayAndClose(int coins) {
    Pay(coins);
    // Paying and closing are guarded apart, because the free collect pays first and closes later;
    // with one shared flag its page would stay open.
    if (std::exchange(isClosing, true)) return;
    GameController::OnLevelCompleteClosed();
}

void UIComplete::Pay(int coins) {
    // The first payment wins, and the sound plays with it; a later one is dropped even if its sum
    // differs.
    if (std::exchange(isPaid, true)) return;
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);
    CurrencyController::Settle(CurrencyType::Coins, collectedMoney, coins);
}

}  // namespace Corvane
