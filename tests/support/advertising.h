#pragma once

#include "core/save/save_controller.h"
#include "core/startup/game_loading.h"
#include "core/startup/initializer.h"
#include "core/startup/project_init_settings.h"
#include "engine/scene/scene.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/monetization.h"
#include "support/frames.h"
#include "support/tweens.h"

// Advertising without the rest of the game. Change the settings, which select no provider, and call Start.
struct TestAdvertising {
    TestAdvertising() { ads.bannerType = ads.interstitialType = ads.rewardedVideoType = Corvane::AdProvider::Disable; }

    // Runs the loading tasks, and on until the first advertisements are due to have loaded.
    void Start() {
        using namespace Corvane;
        Scene::Wire([this] {
            auto& initializer = Object::Create("Initializer").AddComponent<Initializer>();
            initializer.initSettings = &noModules;
            initializer.eventSystem = Object::Create("Event System");
        });
        Initializer::GameObject()->GetComponent<Initializer>()->EnableManualActivation();
        SaveController::Init();
        StartTweenEngine();
        Monetization::Init(settings);
        AdsManager::Init(settings);
        GameLoading::SimpleLoad(Unowned([this] { hasLoadingEnded = true; }));
        RunSeconds(1.5f);
    }

    // Adds each result that it gets to `results`.
    Callback<bool> Recorder() {
        return Unowned([this](bool result) { results.push_back(result); });
    }

    Corvane::ProjectInitSettings noModules;
    Corvane::MonetizationSettings settings;
    Corvane::AdsSettings& ads = settings.adsSettings.emplace();
    bool hasLoadingEnded = false;
    std::vector<bool> results;
};
