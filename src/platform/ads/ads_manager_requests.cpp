// Rewarded videos, interstitials and the banner, and what the providers report about them.

#include "engine/scene/game_time.h"
#include "platform/ads/ads_log.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/ads_state.h"
#include "tween/tween.h"
#include "ui/notices/system_message.h"

namespace Corvane {
namespace {

constexpr float kErrorMessageDuration = 1.5f;  // seconds

AdsState& state = AdsState::Get();

// The handler lookups below rely on this check: they dereference state.settings without one of
// their own.
bool RequireMonetization() {
    if (Monetization::IsActive() && state.settings) return true;
    Log::Warning("[AdsManager]: Mobile monetization is disabled!");
    return false;
}

// The handler that serves a kind of advertisement, once it has started.
AdProviderHandler* StartedHandler(AdProvider AdsSettings::*kind) {
    // `kind` picks the field to read: &AdsSettings::bannerType gives the banner's provider.
    // Disable never gets into the active map, so a kind that is switched off ends in null.
    const AdProvider provider = state.settings->*kind;
    return AdsManager::IsModuleInititalized(provider) ? AdsManager::GetAdProvider(provider) : nullptr;
}

AdProviderHandler* BannerHandler() {
    return RequireMonetization() ? StartedHandler(&AdsSettings::bannerType) : nullptr;
}

// Unlike the other two lookups, this one also needs forced advertisements to be enabled. Once the
// save turns them off, interstitials are neither shown nor requested, and count as not loaded.
AdProviderHandler* InterstitialHandler() {
    const bool isAllowed = RequireMonetization() && AdsManager::IsForcedAdEnabled();
    return isAllowed ? StartedHandler(&AdsSettings::interstitialType) : nullptr;
}

AdProviderHandler* RewardedVideoHandler() {
    return RequireMonetization() ? StartedHandler(&AdsSettings::rewardedVideoType) : nullptr;
}

// The wait is in real time, because a paused game asks for videos too.
void ShowAfterLoadingPanel(const SimpleCallback& show) {
    // Interstitials and videos share this one wait, so a new show replaces one that is still
    // behind the panel.
    KillActive(state.delayTweenCase);
    if (state.settings->LoadingAdDuration() <= 0.0f) {
        show();
        return;
    }

    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage(state.settings->LoadingMessage());
    // Captures a copy of `show`, because the reference may be gone by the time the tween calls
    // back.
    const auto finish = [show] {
        show();
        SystemMessage::HideLoadingPanel();
    };
    state.delayTweenCase = Tween::DelayedCall(state.settings->LoadingAdDuration(), Unowned(finish), true);
}

// The result goes to the request that it belongs to, even if another has been made by the time it is delivered.
void QueueResult(const AdsManager::AdvertisementCallback& callback, bool result) {
    AdsManager::CallEventInMainThread([callback, result] { callback(result); });
}

// A banner does not count. With a pause of 30 seconds, a video displayed at game time 100 and
// closed at 125 moves the next interstitial first to 130, then to 155.
void PostponeInterstitialAfter(AdType type) {
    if (type != AdType::Banner) AdsManager::ResetInterstitialDelayTime();
}

}  // namespace

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool showErrorMessage) {
    // The callback and the flag are both set before any refusal, because
    // ExecuteRewardVideoCallback delivers nothing unless it finds the two.
    state.rewardedVideoCallback = std::move(callback);
    state.waitingForRewardVideoCallback = true;

    if (!RequireMonetization()) {
        ExecuteRewardVideoCallback(false);
    } else if (IsRewardBasedVideoLoaded()) {
        // The handler is not null here, as IsRewardBasedVideoLoaded has just found it by the same
        // lookup.
        ShowAfterLoadingPanel({RewardedVideoHandler(), &AdProviderHandler::ShowRewardedVideo});
    } else {
        ExecuteRewardVideoCallback(false);
        if (showErrorMessage) SystemMessage::ShowMessage("Please try again later!", kErrorMessageDuration);
    }
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    const AdProviderHandler* handler = RewardedVideoHandler();
    return handler && handler->IsRewardedVideoLoaded();
}

void AdsManager::RequestRewardBasedVideo() {
    AdProviderHandler* handler = RewardedVideoHandler();
    if (handler && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    if (!state.rewardedVideoCallback || !state.waitingForRewardVideoCallback) return;
    // Lowering the flag lets the first report win: once true has been queued for a reward, a false
    // that follows is dropped. The next request raises the flag again.
    state.waitingForRewardVideoCallback = false;
    QueueResult(state.rewardedVideoCallback, result);
    VerboseAdsLog::Info("[AdsManager]: Reward received: {0}", result);
}

bool AdsManager::IsForcedAdEnabled() {
    return state.save && state.save->IsForcedAdEnabled;
}

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool ignoreConditions) {
    state.interstitalCallback = std::move(callback);

    AdProviderHandler* handler = InterstitialHandler();
    // ignoreConditions lifts the pause and the extra conditions, but neither the forced
    // advertisement switch nor the need for a loaded interstitial.
    const bool isDue = handler && (ignoreConditions || (CheckInterstitialTime() && CheckExtraInterstitialCondition()));
    if (isDue && handler->IsInterstitialLoaded()) {
        ShowAfterLoadingPanel({handler, &AdProviderHandler::ShowInterstitial});
    } else {
        ExecuteInterstitialCallback(false);
    }
}

bool AdsManager::IsInterstitialLoaded() {
    const AdProviderHandler* handler = InterstitialHandler();
    return handler && handler->IsInterstitialLoaded();
}

void AdsManager::RequestInterstitial() {
    AdProviderHandler* handler = InterstitialHandler();
    if (handler && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}

// There is no waiting flag like the one for rewarded videos, so each call queues a result for the
// latest callback.
void AdsManager::ExecuteInterstitialCallback(bool result) {
    if (state.interstitalCallback) QueueResult(state.interstitalCallback, result);
}

void AdsManager::SetInterstitialDelayTime(float time) {
    // What is stored is the time when the next one falls due, not a past one: 30 seconds set at
    // game time 100 store 130.
    state.lastInterstitialTime = Time::PreciseNow() + time;
}

void AdsManager::ResetInterstitialDelayTime() {
    if (state.settings) SetInterstitialDelayTime(state.settings->InterstitialShowingDelay());
}

bool AdsManager::CheckInterstitialTime() {
    VerboseAdsLog::Info("[AdsManager]: Interstitial Time: {0}; Time: {1}", state.lastInterstitialTime, Time::Now());
    return state.lastInterstitialTime < Time::PreciseNow();
}

bool AdsManager::CheckExtraInterstitialCondition() {
    // An empty list agrees. Checking stops at the first refusal, so a condition must not count on
    // being called each time.
    const bool isAllowed = std::ranges::all_of(InterstitialConditions, [](AdsBoolCallback holds) { return holds(); });
    VerboseAdsLog::Info("[AdsManager]: Extra condition interstitial state: {0}", isAllowed);
    return isAllowed;
}

void AdsManager::ShowBanner() {
    AdProviderHandler* handler = BannerHandler();
    if (handler && state.isBannerActive && IsForcedAdEnabled()) handler->ShowBanner();
}

// Does not look at the forced advertisement switch, so a banner can still be taken down after the
// save turns it off.
void AdsManager::HideBanner() {
    if (AdProviderHandler* handler = BannerHandler()) handler->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (AdProviderHandler* handler = BannerHandler()) handler->DestroyBanner();
}

void AdsManager::EnableBanner() {
    if (!RequireMonetization()) return;
    // Raised before the call, because ShowBanner does nothing while it is false.
    state.isBannerActive = true;
    ShowBanner();
}

void AdsManager::DisableBanner() {
    if (!RequireMonetization()) return;
    state.isBannerActive = false;
    HideBanner();
}

void AdsManager::OnProviderInitialized(AdProvider provider) {
    AdProviderInitialized(provider);
}

void AdsManager::OnProviderAdLoaded(AdProvider provider, AdType type) {
    AdLoaded(provider, type);
}

void AdsManager::OnProviderAdDisplayed(AdProvider provider, AdType type) {
    // Listeners run before the pause is restarted, so an interstitial delay that one of them sets
    // here is overwritten unless the type is Banner.
    AdDisplayed(provider, type);
    PostponeInterstitialAfter(type);
}

void AdsManager::OnProviderAdClosed(AdProvider provider, AdType type) {
    AdClosed(provider, type);
    PostponeInterstitialAfter(type);
}

}  // namespace Corvane
