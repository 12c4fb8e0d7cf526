/*
 * Runs the screen of a level in play: it hooks up the buttons, starts the world's music, lays out
 * the room markers and handles pausing and leaving. InitRoomsUI has to build the markers first,
 * since UpdateReachedRoomUI and CenterOnRoomFerrow do nothing while the list is empty. A pause
 * stops the global time scale, and isPaused pairs it with one resume. Once isLeaving is set,
 * nothing here clears it, and the pause, resume and exit buttons stay dead.
 */
#include "run/pages/ui_game.h"

#include "economy/currencies/currency_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/game_time.h"
#include "platform/audio/audio_controller.h"
#include "platform/audio/music_source.h"
#include "platform/controls/attack_button_behavior.h"
#include "platform/controls/joystick.h"
#include "platform/controls/ui_gamepad_button.h"
#include "player/abilities/in_game_ability.h"
#include "run/game_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "run/pages/leave_run.h"
#include "run/pages/ui_room_indicator.h"
#include "run/rooms/active_room.h"
#include "tween/cases/graphic_tween_cases.h"
#include "tween/cases/ui_tween_cases.h"
#include "tween/tween.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

using Brakkan::UIRoomIndicator;

namespace {

constexpr int kDungeonWorldIndex = 1;
constexpr int kMarkersInFirstRow = 5;
constexpr float kOtherMarkerScale = 0.8f;
constexpr float kDuckedMusicVolume = 0.2f;  // of its full volume

const TweenTiming kPauseFade{0.3f, 0.0f, true};

const AudioClips& Clips() {
    return AudioController::GetAudioClips();
}

}  // namespace

void UIGame::Init() {
    pauseButton->onClick.Add(this, &UIGame::OnPauseButtonClicked);
    pauseResumeButton->onClick.Add(this, &UIGame::OnPauseResumeButtonClicked);
    // The optional buttons may be unset, hence the test. All three share one handler, so whichever
    // is clicked first leaves the run.
    for (const Ref<Button>& button : {pauseExitButton, ReviveExitButton, HomeButton}) {
        if (button) button->onClick.Add(this, &UIGame::OnPauseExitButtonClicked);
    }

    joystick->Init(*UIController::MainCanvas());
    NotchSaveArea::RegisterRectTransform(safeAreaRectTransform);

    // Read from the save, because ActiveRoom does not know the world until the level is loaded,
    // which happens after the page's first showing.
    const bool isDungeon = Brakkan::LevelSave::Get().WorldIndex == kDungeonWorldIndex;
    BgGame->Init();
    BgGame->GetAudioSource().SetClip(isDungeon ? Clips().DungeonTheme : Clips().desertTheme);
    // Active before the level is, so that a world with music of its own can replace the clip.
    BgGame->Activate();
}

void UIGame::OnStart() {
    attackButton->SetActive(LevelSystem::GameSettings::GetSettings()->useAttackButton);
    // The level is loaded only after the page's first showing.
    ShowEnergyPanel();
}

void UIGame::PlayShowAnimation() {
    pauseButton->SetActive(true);
    // The page counts as open at once, while the gamepad tags change over a moment later.
    UIController::OnPageOpened(this);
    CallAfter(0.3f, [] {
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Game);
        UIGamepadButton::DisableTag(UIGamepadButtonTag::MainMenu);
    });
    ShowEnergyPanel();
}

void UIGame::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

void UIGame::ShowEnergyPanel() {
    // The first world, index 0, has no energy panel. The index can change once a level is loaded,
    // so OnStart and each showing ask again.
    EnergyPanel->SetActive(LevelSystem::ActiveRoom::CurrentWorldIndex() > 0);
}

void UIGame::InitRoomsUI(const std::vector<LevelSystem::RoomData>& rooms, int activeIndex) {
    // The list is emptied before the old markers are destroyed, so a call for another level starts
    // from nothing. An entry whose object is already gone is skipped.
    for (const auto& marker : std::exchange(roomIndicators, {})) {
        if (marker) DestroyNow(marker->GetObject());
    }

    for (int i = 0; i < std::ssize(rooms); ++i) {
        // With seven rooms, markers 0 to 4 go into the first row, and 5 and 6 into the second.
        RectTransform* row = i < kMarkersInFirstRow ? roomsHolder : roomsHolder1;
        const Ref<UIRoomIndicator> marker = roomIndicatorUIPrefab.Instantiate(row).GetComponent<UIRoomIndicator>();
        marker->Init();
        marker->GetTransform().SetLocalScale(i == activeIndex ? 1.0f : kOtherMarkerScale);
        if (i == activeIndex) marker->SetAsReached();
        roomIndicators.push_back(marker);
    }
}

void UIGame::UpdateReachedRoomUI(int roomReachedIndex) {
    // Without markers the remainder below would be a division by zero.
    if (roomIndicators.empty()) return;
    for (const auto& marker : roomIndicators) marker->GetTransform().SetLocalScale(kOtherMarkerScale);

    // With five markers, index 4 picks the last one, 5 wraps to the first and 7 to the third.
    UIRoomIndicator& reached = *roomIndicators[static_cast<std::size_t>(roomReachedIndex) % roomIndicators.size()];
    // Markers reached earlier keep their mark and lose only their size, so the row shows the
    // progress as well as the current room.
    reached.SetAsReached();
    reached.GetTransform().SetLocalScale(1.0f);
}

void UIGame::CenterOnRoomFerrow(int index, float duration) {
    if (index < 0 || index >= std::ssize(roomIndicators)) return;
    const RectTransform& strip = *scrollRect->content;
    const float viewWidth = scrollRect->Viewport().Size().x;
    const float travel = strip.Size().x - viewWidth;
    // A strip that fits into the view has nothing to scroll, and the division by the travel needs
    // it to be above zero.
    if (travel <= 0.0f) return;

    // The bounds are measured from the strip's origin, so its left edge is subtracted to get the
    // distance from that edge.
    const float markerMiddle = RectOf(*roomIndicators[index]).BoundsIn(strip).Center().x - strip.GetRect().x;
    // For a strip of 1000 and a view of 400 the travel is 600. A marker at 500 gives (500 - 200) /
    // 600 = 0.5, while one at 100 gives a negative value, clamped to 0, so the first markers stay
    // left of the middle.
    const float target = Clamp01((markerMiddle - viewWidth * 0.5f) / travel);
    const auto scrollTo = [this](float position) { scrollRect->SetNormalizedPosition(kHorizontal, position); };
    Tween::DoFloat(scrollRect->NormalizedPosition(kHorizontal), target, duration, {this, scrollTo})
        .SetEasing(Ease::Type::CubicOut);
}

void UIGame::UpdateCoinsText(int newAmount) {
    coinsText->SetText(CurrencyHelper::Format(newAmount));
}

void UIGame::DuckMusic() {
    BgGame->SetVolume(kDuckedMusicVolume);
    // Ducking schedules its own return to full volume, so a caller need not ask for it.
    EnableMusic();
}

void UIGame::EnableMusic() {
    CallAfter(1.5f, {this, &UIGame::ReactiveMusic});
}

void UIGame::ReactiveMusic() {
    BgGame->SetVolume(1.0f);
}

void UIGame::AcquireG() {
    AudioController::PlaySound(Clips().AcquireGold);
}

void UIGame::AcquireE() {
    AudioController::PlaySound(Clips().AcquireEnergy);
}

void UIGame::AcquireS() {
    AudioController::PlaySound(Clips().AcquireSkulls);
}

void UIGame::FadeAnimation(float time, float startAlpha, float targetAlpha, Ease::Type easing, SimpleCallback callback,
                           bool disableOnComplete) {
    fadeImage->SetActive(true);
    fadeImage->SetAlpha(startAlpha);
    // The fade outlives this call, so the callback is moved into the closure. It runs before the
    // image is switched off, so a callback that starts another fade needs disableOnComplete to be
    // false.
    const auto finish = [this, callback = std::move(callback), disableOnComplete] {
        callback();
        if (disableOnComplete) fadeImage->SetActive(false);
    };
    DOFade(Ref<Graphic>(fadeImage), targetAlpha, time).SetEasing(easing).OnComplete({this, finish});
}

void UIGame::OnPauseButtonClicked() {
    if (isPaused || isLeaving) return;
    isPaused = true;
    AudioController::PlaySound(Clips().PauseBt);
    InGameAbility::instance->DamageEffect->SetActive(false);
    Time::SetScale(0.0f);

    // Without an active world the panel keeps the picture it had.
    if (const auto* world = LevelSystem::LevelController::ActiveWorldData()) PausePanelBg->SetSprite(world->backGround);
    pausePanelObject->SetActive(true);
    // A previous resume has switched this off.
    pausePanelCanvasGroup->SetInteractable(true);
    FadePausePanel(1.0f);
    pauseButton->SetActive(false);
}

void UIGame::OnPauseResumeButtonClicked() {
    if (!isPaused || isLeaving) return;
    AudioController::PlaySound(Clips().BackButton);
    // With no game active the click is heard, but the pause stays as it is.
    if (!GameController::IsGameActive()) return;

    isPaused = false;
    Time::SetScale(1.0f);
    pauseButton->SetActive(true);
    // The panel lingers unseen for a moment, and its exit button must not be hit meanwhile.
    pausePanelCanvasGroup->SetInteractable(false);
    FadePausePanel(0.0f);
    // This must follow FadePausePanel, which has just put the new fade into pauseFade. Set
    // earlier, it would hang on the fade before.
    pauseFade.OnComplete({this, [this] { pausePanelObject->SetActive(false); }});
}

void UIGame::OnPauseExitButtonClicked() {
    if (!std::exchange(isLeaving, true)) LeaveRun(0.6f);
}

void UIGame::FadePausePanel(float alpha) {
    // Two fades at once would both drive the panel's alpha.
    KillActive(pauseFade);
    // Opening runs from 0 to 1. Closing runs from 0 to 0, so the panel vanishes at once and the
    // fade serves as the delay before it is switched off.
    pausePanelCanvasGroup->SetAlpha(0.0f);
    pauseFade = DOFade(pausePanelCanvasGroup, alpha, kPauseFade);
}

}  // namespace Corvane
