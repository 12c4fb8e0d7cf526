// Starting advertising up, the frame step and consent. The requests are in ads_manager_requests.cpp.

#include "platform/ads/ads_manager.h"

#include "core/save/save_controller.h"
#include "core/startup/game_loading.h"
#include "core/startup/initializer.h"
#include "engine/scene/errors.h"
#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ads_log.h"
#include "platform/ads/ads_state.h"
#include "platform/ads/consent_tasks.h"
#include "platform/ads/providers/ad_dummy_handler.h"
#include "platform/ads/providers/ad_mob_handler.h"

namespace Corvane {
namespace {

AdsState& state = AdsState::Get();

// Only the key's presence counts here, not its value. Writing it at once makes the next launch a
// later one, whether or not an advertisement was shown in this one.
void ScheduleFirstInterstitial() {
    const bool isFirstLaunch = !Preferences::HasKey(AdsManager::FIRST_LAUNCH_PREFS);
    if (isFirstLaunch) Preferences::SetInt(AdsManager::FIRST_LAUNCH_PREFS, 1);
    AdsManager::SetInterstitialDelayTime(isFirstLaunch ? state.settings->InterstitialFirstStartDelay()
                                                       : state.settings->InterstitialStartDelay());
}

// Has to run after the map of active modules is filled. It catches a provider such as LevelPlay,
// which the settings can select but GetProviders does not supply.
void WarnIfInactive(std::string_view kind, AdProvider provider) {
    if (provider == AdProvider::Disable || AdsManager::IsModuleActive(provider)) return;
    VerboseAdsLog::Warning("[AdsManager]: {0} type ({1}) is selected, but isn't active!", kind, EnumName(provider));
}

// AD_PROVIDERS owns the handlers and the map holds bare pointers to them, so the list must not be
// replaced while the map is in use. A provider chosen for all three kinds still gets one handler
// and one entry.
void ActivateSelectedProviders(const MonetizationSettings& monetizationSettings) {
    state.AD_PROVIDERS = AdsManager::GetProviders();
    for (const auto& handler : state.AD_PROVIDERS) {
        if (!AdsManager::IsModuleEnabled(handler->ProviderType())) continue;
        handler->LinkSettings(monetizationSettings);
        state.advertisingActiveModules[handler->ProviderType()] = handler.get();
    }
    WarnIfInactive("Banner", state.settings->BannerType());
    WarnIfInactive("Interstitial", state.settings->InterstitialType());
    WarnIfInactive("Rewarded Video", state.settings->RewardedVideoType());
}

// Providers start one after another in the order of the enum, by which the map is sorted. One that
// fails is logged, and the next still gets its turn.
Routine StartProviders(bool loadAds) {
    for (const auto& entry : state.advertisingActiveModules) {
        const std::string name = EnumName(entry.first);
        Log::Info("[AdsManager]: {0} is trying to initialize!", name);
        co_await entry.second->InitAsync();
        if (entry.second->IsInitialized()) {
            VerboseAdsLog::Info("[AdsManager]: {0} initialized successfully.", name);
        } else {
            Log::Error("[AdsManager]: {0} failed to initialize.", name);
        }
    }
    if (loadAds) AdsManager::TryToLoadFirstAds();
}

void InitializeModules() {
    state.executor->StartRoutine(StartProviders(state.settings->LoadAdsOnStart()));
}

// The queue must not be empty, as front() would then be undefined; both callers check first.
void HandOverNextTask() {
    GameLoading::AddTask(state.loadingTasks.front());
    state.loadingTasks.pop_front();
}

// After a failure no provider starts until the program does again.
void LoadingTaskCompleted(LoadingTask::CompleteStatus status) {
    // Skipped does not stop the chain, so a task with nothing to ask lets the next one run.
    if (status == LoadingTask::CompleteStatus::Failed) return;
    if (state.loadingTasks.empty()) {
        AdsManager::CallEventInMainThread(&InitializeModules);
    } else {
        HandOverNextTask();
    }
}

void QueueTask(std::shared_ptr<LoadingTask> task) {
    task->OnTaskCompleted.Add(&LoadingTaskCompleted);
    state.loadingTasks.push_back(std::move(task));
}

// Returns false to ask for another try. The selected providers are all checked before the first
// request, so a failed try leaves nothing half requested: with a started Dummy banner and an AdMob
// video still starting, neither is asked for.
bool LoadFirstAds() {
    if (state.isFirstAdLoaded) return true;

    const AdsSettings& settings = *state.settings;
    for (const AdProvider provider :
         {settings.BannerType(), settings.InterstitialType(), settings.RewardedVideoType()}) {
        if (provider != AdProvider::Disable && !AdsManager::IsModuleInititalized(provider)) return false;
    }

    if (settings.RewardedVideoType() != AdProvider::Disable) AdsManager::RequestRewardBasedVideo();
    if (AdsManager::IsForcedAdEnabled()) {
        if (settings.InterstitialType() != AdProvider::Disable) AdsManager::RequestInterstitial();
        if (settings.BannerType() != AdProvider::Disable) AdsManager::ShowBanner();
    }
    state.isFirstAdLoaded = true;
    return true;
}

// Waits 1 second, then after each failure as many seconds as tries have failed. With
// INIT_ATTEMPTS_AMOUNT at 30 that allows 31 tries, the last after 1 + (1 + 2 + ... + 30) = 466
// seconds of waiting.
Routine LoadFirstAdsWithRetries() {
    co_await Seconds(1.0f);
    for (int failures = 1; !LoadFirstAds(); ++failures) {
        if (failures > AdsManager::INIT_ATTEMPTS_AMOUNT) co_return;
        co_await Seconds(static_cast<float>(failures));
    }
    VerboseAdsLog::Info("[AdsManager]: First ads have loaded!");
}

// What is queued while these run waits for the next frame.
void RunMainThreadEvents() {
    std::vector<std::function<void()>> events;
    {
        // Held for the swap alone. The mutex is not recursive, so an event that itself calls
        // CallEventInMainThread would deadlock if the lock were still held while it runs.
        const std::scoped_lock lock(state.mainThreadLock);
        events.swap(state.mainThreadEvents);
    }
    for (const auto& event : events) RunGuarded(event);
}

bool RequireConsentEnabled() {
    if (state.settings && state.settings->IsUMPEnabled()) return true;
    VerboseAdsLog::Warning("[AdsManager]: UMP is disabled in Monetization Settings!");
    return false;
}

}  // namespace

// Monetization::Init must come first, because IsModuleEnabled asks Monetization::IsActive and
// would otherwise turn every provider down.
void AdsManager::Init(const MonetizationSettings& monetizationSettings) {
    if (std::exchange(state.isModuleInitialized, true)) {
        Log::Warning("[AdsManager]: Module already exists!");
        return;
    }

    state.save = SaveController::GetSaveObject<AdSave>("advertisement_forced_ad");
    // Also without settings, so that requests still get their refusal.
    state.executor = Initializer::GameObject()->AddComponent<AdEventExecutor>();
    if (!monetizationSettings.adsSettings) {
        Log::Error("[AdsManager]: Settings don't exist!");
        return;
    }
    state.settings = &*monetizationSettings.adsSettings;

    ScheduleFirstInterstitial();
    ActivateSelectedProviders(monetizationSettings);

    // The order of these two lines is the order in which the tasks run. Only the first is handed
    // over below; a task that ends without failing brings on the next, and the last one starts the
    // providers.
    if (state.settings->IsUMPEnabled()) QueueTask(std::make_shared<UMPLoadingTask>(monetizationSettings));
    if (state.settings->IsIDFAEnabled()) QueueTask(std::make_shared<IDFALoadingTask>());
    if (state.loadingTasks.empty()) {
        InitializeModules();
    } else {
        HandOverNextTask();
    }
}

// Does nothing while a series of tries is running. After a series that gave up, a call starts a
// new one.
void AdsManager::TryToLoadFirstAds() {
    if (!state.settings || state.firstAdsRoutine.IsRunning()) return;
    Log::Info("[AdsManager]: Loading first ads..");
    state.firstAdsRoutine = state.executor->StartRoutine(LoadFirstAdsWithRetries());
}

void AdsManager::AdEventExecutor::OnFrame() {
    RunMainThreadEvents();

    if (state.settings && state.settings->AutoShowInterstitial() && state.lastInterstitialTime < Time::PreciseNow()) {
        ShowInterstitial({}, false);
        // Done whether or not anything was shown, or the attempt would repeat in every frame. With
        // the default pause of 30 seconds, a refused attempt comes again 30 seconds later.
        ResetInterstitialDelayTime();
    }
}

void AdsManager::CallEventInMainThread(std::function<void()> callback) {
    // Calling an empty std::function throws, so none gets into the queue.
    if (!callback) return;
    const std::scoped_lock lock(state.mainThreadLock);
    state.mainThreadEvents.push_back(std::move(callback));
}

// Also false while UMP is switched off, although Init then starts the providers without that step.
bool AdsManager::CanRequestAds() {
    return RequireConsentEnabled() && ConsentService::Current().CanRequestAds();
}

ConsentRequirementStatus AdsManager::GetConsentStatus() {
    if (!RequireConsentEnabled()) return ConsentRequirementStatus::Unknown;
    switch (ConsentService::Current().GetPrivacyOptionsRequirement()) {
        case PrivacyOptionsRequirement::NotRequired: return ConsentRequirementStatus::NotRequired;
        case PrivacyOptionsRequirement::Required: return ConsentRequirementStatus::Required;
        default: return ConsentRequirementStatus::Unknown;
    }
}

void AdsManager::ResetConsentState() {
    if (RequireConsentEnabled()) ConsentService::Current().Reset();
}

bool AdsManager::IsModuleEnabled(AdProvider provider) {
    // Disable has to be ruled out by itself, since IsSelected(Disable) is true as soon as one kind
    // is switched off.
    return Monetization::IsActive() && state.settings && provider != AdProvider::Disable &&
           state.settings->IsSelected(provider);
}

bool AdsManager::IsModuleActive(AdProvider provider) {
    return GetAdProvider(provider) != nullptr;
}

bool AdsManager::IsModuleInititalized(AdProvider provider) {
    const AdProviderHandler* handler = GetAdProvider(provider);
    return handler && handler->IsInitialized();
}

AdProviderHandler* AdsManager::GetAdProvider(AdProvider provider) {
    const auto found = state.advertisingActiveModules.find(provider);
    return found == state.advertisingActiveModules.end() ? nullptr : found->second;
}

// A new provider needs a line here, or selecting it brings nothing but the warning from
// WarnIfInactive.
std::vector<std::unique_ptr<AdProviderHandler>> AdsManager::GetProviders() {
    std::vector<std::unique_ptr<AdProviderHandler>> providers;
    providers.push_back(std::make_unique<AdDummyHandler>());
    providers.push_back(std::make_unique<AdMobHandler>());
    return providers;
}

}  // namespace Corvane
