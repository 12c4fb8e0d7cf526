#pragma once

// What the source files of AdsManager share. Nobody else includes this.

#include <deque>
#include <map>
#include <mutex>

#include "core/startup/loading_task.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_save.h"
#include "platform/ads/providers/ad_provider_handler.h"
#include "tween/tween_handle.h"

namespace Corvane {

// Runs the manager's frame step, and carries its routines.
class AdsManager::AdEventExecutor : public Component {
public:
    void OnFrame() override;
};

struct AdsState {
    // Never destroyed, because a service thread may still queue a call while the process ends.
    static AdsState& Get() {
        static auto* state = new AdsState;
        return *state;
    }

    // Null unless the manager has been started with advertisement settings.
    const AdsSettings* settings = nullptr;
    bool isModuleInitialized = false;
    AdSave* save = nullptr;
    Ref<AdsManager::AdEventExecutor> executor;

    std::vector<std::unique_ptr<AdProviderHandler>> AD_PROVIDERS;
    std::map<AdProvider, AdProviderHandler*> advertisingActiveModules;
    std::deque<std::shared_ptr<LoadingTask>> loadingTasks;  // those that the loading screen has not been given yet

    bool isFirstAdLoaded = false;
    RoutineHandle firstAdsRoutine;

    double lastInterstitialTime = 0.0;  // the game time after which the next one may show
    AdsManager::AdvertisementCallback interstitalCallback;
    AdsManager::AdvertisementCallback rewardedVideoCallback;
    bool waitingForRewardVideoCallback = false;
    bool isBannerActive = true;
    TweenHandle delayTweenCase;  // an advertisement that waits behind the loading panel

    std::mutex mainThreadLock;  // guards the queue below, and nothing else
    std::vector<std::function<void()>> mainThreadEvents;
};

}  // namespace Corvane
