// The offer between rooms, and the damage flash. The effects are in in_game_ability_effects.cpp.

#include "player/abilities/in_game_ability.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/motion/motion.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "platform/audio/music_source.h"
#include "player/abilities/offer/ability_slot_machine_ui.h"
#include "run/levels/level_controller.h"
#include "run/pages/ui_game.h"
#include "ui/overlay/overlay.h"

using namespace Corvane;

namespace {

constexpr float kMusicUnderOffer = 0.2f;  // of its full volume
constexpr Color kFlashColor{1.0f, 0.0f, 0.0f, 0.0f};

// All in seconds.
constexpr float kQuietTime = 1.2f;
constexpr float kPanelFadeTime = 0.3f;
constexpr float kDrawDelay = 0.5f;
constexpr float kCoverTime = 0.7f;
constexpr float kUncoverTime = 0.3f;

}  // namespace

void InGameAbility::OnCreate() {
    if (!instance) instance = this;
}

void InGameAbility::Ability_Panal_Show() {
    uigame->BgGame->SetVolume(kMusicUnderOffer);
    // The run stands still while the offer is open, so the fade and the wait before the draw go by
    // real time.
    Time::SetScale(0.0f);
    LevelBg();
    abilityPanelObject->SetActive(true);
    AudioController::PlaySound(AudioController::GetAudioClips().ChooseAbilitiesMenu);
    CallAfter(kQuietTime, {this, &InGameAbility::EnableMusic});
    uigame->pauseButton->SetActive(false);

    abilityPanelCanvasGroup->SetAlpha(0.0f);
    Motion::Fade(abilityPanelCanvasGroup, 1.0f, kPanelFadeTime).SetRealTime();
    // The old cards go before the panel has faded in. The new ones come after 0.5 s, when the fade
    // of 0.3 s is over.
    AbilitySlotMachineUI::Instance->AbilitiesClear();
    StartRoutine(StartDraw());
}

Routine InGameAbility::StartDraw() {
    co_await RealSeconds(kDrawDelay);
    AbilitySlotMachineUI::Instance->ShowCards();
}

void InGameAbility::LevelBg() const {
    // Without an active world the panel keeps the sprite it has.
    if (const auto* world = LevelSystem::LevelController::ActiveWorldData()) PanelBg->SetSprite(world->backGround);
}

void InGameAbility::EnableMusic() const {
    uigame->BgGame->SetVolume(1.0f);
}

void InGameAbility::ClosePanel() {
    Time::SetScale(1.0f);
    // Kept for the moment when the screen is covered, so that the panel's removal and the pause
    // button's return are not seen.
    const auto uncover = [this] {
        abilityPanelObject->SetActive(false);
        uigame->pauseButton->SetActive(true);
        Overlay::Hide(kUncoverTime);
    };
    Overlay::Show(kCoverTime, {this, uncover});
}

// A hit during a flash starts it again from clear instead of adding to it.
void InGameAbility::OnDamage() {
    isFlashRunning = true;
    isFlashRising = true;
    flashStepStart = Time::Now();
    DamageEffect->SetColor(kFlashColor);
    DamageEffect->SetActive(true);
}

void InGameAbility::OnFrame() {
    if (!isFlashRunning) return;
    const float progress = (Time::Now() - flashStepStart) / kTimeClose;
    // Halfway through the rise, at 0.045 s, the alpha is 0.3; halfway through the fall it is 0.6 -
    // 0.3, again 0.3. The clamp holds a long frame at the peak or at clear.
    const float alpha = Clamp01(progress) * kOpacity;
    DamageEffect->SetColor(kFlashColor.WithAlpha(isFlashRising ? alpha : kOpacity - alpha));
    if (progress < 1.0f) return;

    if (isFlashRising) {
        isFlashRising = false;
        // The fall is timed from this frame, not from the planned end of the rise, so a long frame
        // cannot skip it.
        flashStepStart = Time::Now();
    } else {
        isFlashRunning = false;
        DamageEffect->SetActive(false);
    }
}
