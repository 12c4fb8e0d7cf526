#include "economy/daily/daily_rewards_window.h"

#include <algorithm>

#include "core/timing/steady_calendar.h"
#include "economy/daily/daily_reward_item.h"
#include "economy/hub/main.h"
#include "engine/scene/calendar.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "platform/audio/audio_controller.h"
#include "ui/notices/purchase_guard.h"

using Corvane::AudioController;
using Corvane::PurchaseGuard;

namespace Nimbrel {
namespace {

constexpr std::string_view kSignUpKey = "sign_up_time";
constexpr float kResultSeconds = 3.3f;
constexpr double kSecondsPerDay = 86'400.0;

std::string ClaimedKey(int day) {
    return fmt::format("reward_claimed_{}", day);
}

}  // namespace

void DailyRewardsWindow::OnStart() {
    hasStarted = true;
    HideResult();
    ApplyValues();
}

// A new day may have begun while the window was closed.
void DailyRewardsWindow::OnEnable() {
    if (hasStarted) ApplyValues();
}

// Days are counted on the timers' calendar, in UTC, so that neither a change of the clock, either way, nor a move to
// another time zone opens one early. The sign-up is kept as local time with its zone; one written without a zone is
// local time in the zone of its first reading, and is given that zone.
//
// A sign-up time that cannot be read, or that lies ahead (from a clock that was once set ahead), would hold every day
// back for good. It is set anew, so that the latest day claimed is today: no day comes twice, and the next one comes a
// day later.
int DailyRewardsWindow::GetDaysSinceSignUp() const {
    const DateTime now = Corvane::SteadyCalendar::UtcNow();
    const int zone = Calendar::ZoneSeconds();
    const std::string stored = Preferences::GetString(kSignUpKey);
    std::optional<DateTime> signUp = DateTime::ParseIsoAsUtc(stored, zone);
    if (!signUp || *signUp > now) {
        signUp = now.AddSeconds(-kSecondsPerDay * std::max(LatestClaimedDay() - 1, 0));
        Preferences::SetString(kSignUpKey, signUp->ToLocalIso(zone));
    } else if (DateTime::ParseIso(stored)) {
        Preferences::SetString(kSignUpKey, signUp->ToLocalIso(zone));
    }
    return static_cast<int>(now.SecondsSince(*signUp) / kSecondsPerDay) + 1;
}

int DailyRewardsWindow::LatestClaimedDay() const {
    int latest = 0;
    for (const RewardData& reward : rewards) {
        if (IsDailyRewardClaimed(reward.day)) latest = std::max(latest, reward.day);
    }
    return latest;
}

bool DailyRewardsWindow::IsDailyRewardClaimed(int day) const {
    return Preferences::GetInt(ClaimedKey(day)) == 1;
}

void DailyRewardsWindow::ClaimDailyReward(int day) {
    Preferences::SetInt(ClaimedKey(day), 1);
}

void DailyRewardsWindow::ResetProgress() {
    Preferences::DeleteKey(kSignUpKey);
    for (const RewardData& reward : rewards) Preferences::DeleteKey(ClaimedKey(reward.day));
    if (IsActiveAndEnabled()) ApplyValues();
}

void DailyRewardsWindow::ApplyValues() {
    const std::size_t count = std::min(rewards.size(), rewardItemComponents.size());
    for (std::size_t i = 0; i < count; ++i) rewardItemComponents[i]->SetData(rewards[i]);
    RefreshClaimButton();
}

void DailyRewardsWindow::RefreshClaimButton() {
    if (!DailyRewardItem::selectedItem) {
        ClaimButton->SetInteractable(false);
        return;
    }
    const int day = DailyRewardItem::selectedItem->GetDay();
    const bool isClaimed = IsDailyRewardClaimed(day);
    const bool isReached = IsDailyRewardReadyToCollect(day);
    Log::Info("this");
    Log::Info("claimed{0}", isClaimed);
    Log::Info("isReadyToCollect{0}", isReached);
    ClaimButton->SetInteractable(isReached && !isClaimed);
}

void DailyRewardsWindow::OnClickClaimButton() {
    if (!DailyRewardItem::selectedItem) return;
    const int day = DailyRewardItem::selectedItem->GetDay();
    if (IsDailyRewardClaimed(day) || !PurchaseGuard::MayKeep()) return;
    // Any tile may be the selected one, and the clock may have been set back since the button was refreshed.
    if (IsDailyRewardReadyToCollect(day)) {
        ClaimDailyReward(day);
        ShowResult(day - 1);
    }
    ApplyValues();
}

void DailyRewardsWindow::ShowResult(int resultIndex) {
    ShowResultPanel(kResultSeconds);
    if (resultIndex < 0 || resultIndex >= std::ssize(rewards)) return;
    Pay(rewards[resultIndex].icon, rewards[resultIndex].count);
}

void DailyRewardsWindow::OnClickCloseButton() {
    AudioController::PlaySound(AudioController::GetAudioClips().BackButton);
    Close();
}

void DailyRewardsWindow::Close() {
    Main::instance->ShowDailyRewardsWindow(false);
}

}  // namespace Nimbrel
