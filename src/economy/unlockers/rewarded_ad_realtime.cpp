#include "economy/unlockers/rewarded_ad_realtime.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/timing/steady_calendar.h"
#include "economy/currencies/currency_controller.h"
#include "economy/unlockers/coin_fly_to_ui.h"
#include "engine/canvas/controls/button.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ads_manager.h"
#include "ui/notices/lockbar_notify.h"
#include "ui/notices/purchase_guard.h"

namespace Corvane {
namespace {

constexpr std::string_view kNextAdTimeKey = "NextAdTime";

}  // namespace

void RewardedAdRealtime::OnStart() {
    nextAvailableTime = DateTime::ParseIso(Preferences::GetString(kNextAdTimeKey)).value_or(DateTime{});
    watchAdButton->onClick.Add(this, &RewardedAdRealtime::OnWatchAdClicked);
    UpdateUI();
}

void RewardedAdRealtime::OnFrame() {
    if (isWaiting) UpdateUI();
}

void RewardedAdRealtime::UpdateUI() {
    // No wait is longer than the cooldown, whatever a clock that was put back or a damaged file says.
    nextAvailableTime = std::min(nextAvailableTime, SteadyCalendar::UtcNow().AddSeconds(cooldownHours * 3600.0));
    // At the calendar's end no cooldown fits after a video, which must not make every tap pay.
    isWaiting = SteadyCalendar::UtcNow() < nextAvailableTime || nextAvailableTime.ticks == DateTime::kLastTick;
    watchAdButton->SetInteractable(true);
    timerText->SetText(isWaiting ? TimeLeft() : "Watch Ad");
}

std::string RewardedAdRealtime::TimeLeft() const {
    const auto seconds =
        static_cast<std::int64_t>(std::max(nextAvailableTime.SecondsSince(SteadyCalendar::UtcNow()), 0.0));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void RewardedAdRealtime::OnWatchAdClicked() {
    if (isWaiting) return ShowLockBarNotify("Please wait " + TimeLeft());
    if (!PurchaseGuard::MayKeep()) return;  // the cooldown is kept in the preferences
    AdsManager::ShowRewardBasedVideo({this, &RewardedAdRealtime::OnVideoEnded});
}

void RewardedAdRealtime::OnVideoEnded(bool isRewardDue) {
    if (!isRewardDue) return ShowLockBarNotify("Please try again later!");

    nextAvailableTime = SteadyCalendar::UtcNow().AddSeconds(cooldownHours * 3600.0);
    Preferences::SetString(kNextAdTimeKey, nextAvailableTime.ToIso());
    CurrencyController::Add(CurrencyType::Coins, coinsAmount);
    Preferences::Save();  // with the coins
    coinFlyToUI->SpawnCoins(GetTransform());
    UpdateUI();
}

void RewardedAdRealtime::ShowLockBarNotify(std::string_view message) {
    lockbarNotify->SetContent(message).ShowStatic();
}

}  // namespace Corvane
