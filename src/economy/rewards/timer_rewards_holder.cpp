#include "economy/rewards/timer_rewards_holder.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/save_controller.h"
#include "core/timing/steady_calendar.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "platform/audio/audio_controller.h"
#include "platform/haptics/haptic.h"

namespace Corvane {
namespace {

// Canvas units.
constexpr float kNarrowestText = 270.0f;
constexpr float kTextMargin = 5.0f;
constexpr float kButtonMargin = 10.0f;

std::string Countdown(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours > 0 ? fmt::format("{}:{}", hours, rest) : rest;
}

}  // namespace

void TimerRewardsHolder::OnCreate() {
    InitializeComponents();
    save = SaveController::GetSaveObject<SimpleLongSave>("TimerProduct_" + saveID);
    // A start outside the calendar cannot be one that the game wrote, and reads as never taken.
    const std::int64_t stored = save->Value();
    timerStartTime = {stored >= 0 && stored <= DateTime::kLastTick ? stored : 0};
    if (IsAnyRewardDisabled()) return SetActive(false);
    button->onClick.Add(this, &TimerRewardsHolder::OnButtonClicked);
}

void TimerRewardsHolder::OnFrame() {
    // A start in the future, from a clock that was put back or a damaged save, would make the wait longer than itself.
    timerStartTime = std::min(timerStartTime, SteadyCalendar::UtcNow());
    const bool isAvailable = IsAvailable();
    button->SetInteractable(isAvailable);
    if (isAvailable) {
        timerText->SetText(DEFAULT_BUTTON_TEXT);
    } else {
        ShowCountdown();
    }
}

double TimerRewardsHolder::SecondsLeft() const {
    return timerDurationInMinutes * 60.0 - SteadyCalendar::UtcNow().SecondsSince(timerStartTime);
}

void TimerRewardsHolder::ShowCountdown() {
    timerText->SetText(Countdown(static_cast<std::int64_t>(SecondsLeft())));
    const float width = std::max(timerText->PreferredWidth(), kNarrowestText);
    // The button first, as the text may stretch with it.
    RectOf(*button->GetImage()).SetSize(kHorizontal, width + kButtonMargin);
    RectOf(*timerText).SetSize(kHorizontal, width + kTextMargin);
}

void TimerRewardsHolder::OnButtonClicked() {
    if (!IsAvailable()) return;  // a second tap within the frame
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::GetAudioClips().buttonSound);

    timerStartTime = SteadyCalendar::UtcNow();
    save->SetValue(timerStartTime.ticks);
    ApplyRewards();
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Corvane
