/*
 * Runs the reveal overlay as a chain of timed calls. PlayEffect opens it, a first timer shows the
 * picture or the cards, and a second hides them and unlocks the menu. A chest has no first timer:
 * ChestOpenPanel leaves it closed on screen until ChestClaim starts the hiding one. Each path ends
 * in a HideEffect method, which calls CloseOverlay before handing on to the tutorial or the
 * PanelManager; without that call the menu's buttons would stay locked.
 */
#include "menu/reveal/image_flip_effect.h"

#include "engine/motion/motion.h"
#include "engine/particles/particle_system.h"
#include "menu/panels/panel_manager.h"
#include "menu/reveal/gear_click_claimer.h"
#include "menu/ui_main_menu.h"
#include "platform/audio/audio_controller.h"
#include "ui/hints/tutorial_manager.h"

using namespace Corvane;

namespace {

constexpr float kCardsRestTime = 1.2f;  // seconds
constexpr float kHalfFlipTime = 0.2f;   // seconds
constexpr float kFloatTime = 1.0f;      // seconds
constexpr float kFloatHeight = 5.0f;    // canvas units

void Start(ParticleSystem& effect) {
    effect.SetActive(true);
    effect.Play();
}

void Stop(ParticleSystem& effect) {
    effect.Stop();
    effect.SetActive(false);
}

// Does nothing without a tutorial manager or a main menu, or once the step has played. The step
// gets its references before it is asked to show.
void PointTheWayHome() {
    constexpr std::string_view kStep = TutorialManager::TUTORIAL_SHOW_MAINMENU_BUTTON;
    if (!TutorialManager::i || !UIMainMenu::Instance || TutorialManager::HasPlayed(kStep)) return;
    Transform& home = UIMainMenu::Instance->MainMenuButtonForTutorial->GetTransform();
    TutorialManager::i->SetStepReferences(kStep, home.Parent(), &home);
    TutorialManager::i->TryShowTutorialStep(kStep);
}

}  // namespace

// Hides only the piece of the other kind. With the default times the reveal comes after 1 second
// and the hiding 2 seconds later.
void ImageFlipEffect::PlayEffect(bool IsChar) {
    OpenOverlay();
    (IsChar ? CardsImg : flipImage)->SetActive(false);
    CallAfter(delay, {this, IsChar ? &ImageFlipEffect::PlayerShow_Char : &ImageFlipEffect::PlayerShow_Cards});
}

void ImageFlipEffect::OpenOverlay() {
    darkBG->SetActive(true);
    Start(*BrustParticle);
    SetMenuLocked(true);
}

// Stops all three effects whichever path opened the overlay, so the callers need not track what
// they started.
void ImageFlipEffect::CloseOverlay() {
    darkBG->SetActive(false);
    Stop(*BrustParticle);
    Stop(*BGParticle);
    Stop(*particleSystem);
    SetMenuLocked(false);
}

void ImageFlipEffect::SetMenuLocked(bool isLocked) {
    for (Button* button : MainmenuButton) {
        if (button) button->SetInteractable(!isLocked);
    }
}

void ImageFlipEffect::PlayerShow_Char() {
    CardsImg->SetActive(false);
    flipImage->SetActive(true);
    Start(*BGParticle);
    Start(*particleSystem);
    CallAfter(showTime, {this, &ImageFlipEffect::HideEffect_Char});
}

void ImageFlipEffect::HideEffect_Char() {
    flipImage->SetActive(false);
    CloseOverlay();
    PointTheWayHome();
}

void ImageFlipEffect::PlayerShow_Cards() {
    CardsImg->SetActive(true);
    flipImage->SetActive(false);
    StartRoutine(AnimateCards());
    Start(*BGParticle);
    CallAfter(showTime, {this, &ImageFlipEffect::HideEffect_Card});
}

Routine ImageFlipEffect::AnimateCards() {
    float wait = 0.0f;
    for (RectTransform* card : cards) {
        // Each run starts from enterY, wherever the last one left the card; x is kept.
        card->SetAnchoredPosition({card->AnchoredPosition().x, enterY});
        Motion::AnchoredMoveY(card, targetY, duration)
            .SetEase(MotionEase::OutBack)
            .SetDelay(wait)
            .OnComplete({this, [this] { Start(*particleSystem); }});
        wait += delayBetweenCards;
    }
    // The loop has added one gap too many, as no card follows the last. With three cards and the
    // default times, the last sets off at 0.4 s and lands at 0.9 s, and the way back begins at 2.1
    // s.
    co_await Seconds(wait - delayBetweenCards + duration + kCardsRestTime);

    wait = 0.0f;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        Motion::AnchoredMoveY(*card, enterY, duration).SetEase(MotionEase::InBack).SetDelay(wait);
        wait += delayBetweenCards;
    }
}

void ImageFlipEffect::HideEffect_Card() {
    CardsImg->SetActive(false);
    CloseOverlay();
    if (PanelManager::instance) PanelManager::instance->UpgradeImageAbility();
}

void ImageFlipEffect::ChestOpenPanel() {
    GearClickClaimer::Instance->ClaimNext();
    isChestWaiting = true;
    OpenOverlay();
    ChestOpen->SetActive(false);
    ChestContainer->SetActive(false);
    ChestClosed->SetActive(true);
    Start(*BGParticle);
    Start(*particleSystem);
}

void ImageFlipEffect::ChestClaim() {
    // Reading the flag also clears it, so a second press, or one with no chest waiting, starts no
    // second timer.
    if (!std::exchange(isChestWaiting, false)) return;
    ChestOpen->SetActive(true);
    ChestContainer->SetActive(true);
    ChestClosed->SetActive(false);
    GearClickClaimer::Instance->ShowLastClaimed(&ChestContainer->GetTransform(), showTime);
    CallAfter(showTime, {this, &ImageFlipEffect::HideEffect_Equip});
    AudioController::PlaySound(AudioController::GetAudioClips().chestOpen);
}

void ImageFlipEffect::HideEffect_Equip() {
    ChestOpen->SetActive(false);
    ChestClosed->SetActive(false);
    ChestContainer->SetActive(false);
    CloseOverlay();
    if (PanelManager::instance) PanelManager::instance->UpgradeImageEquip();
}

void ImageFlipEffect::Flip() {
    Transform& picture = flipImage->GetTransform();
    // The picture turns until it is edge-on, then back the same way, 0.4 seconds in all.
    Motion::Sequence()
        .Then(Motion::Rotate(picture, {0.0f, 90.0f, 0.0f}, kHalfFlipTime))
        .Then(Motion::Rotate(picture, kZero, kHalfFlipTime));
}

// The height counts from where the card is at the call: one at 10 swings between 10 and 15,
// without end.
void ImageFlipEffect::FloatCard(RectTransform& card) {
    Motion::AnchoredMoveY(card, card.AnchoredPosition().y + kFloatHeight, kFloatTime)
        .SetEase(MotionEase::InOutSine)
        .SetLoops(Motion::kForEver, MotionLoop::BackAndForth);
}
