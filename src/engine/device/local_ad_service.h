#pragma once

#include <map>

#include "engine/device/ad_service.h"

// The advertising service of a desktop. It uses no network and draws nothing: a full-screen advertisement opens,
// pays and closes at once. It calls back from the ServiceThread, and a test can tell it to fail.
class LocalAdService : public AdService {
public:
    // How the requests that follow will turn out.
    struct Plan {
        int failingLoads = 0;  // this many of the next loads fail
        bool failsToShow = false;
        bool viewerClicks = false;
        bool viewerLeavesBeforeReward = false;
    };

    // What has been asked of the service so far.
    struct History {
        bool isInitialized = false;
        bool pausesOnBackground = false;
        std::vector<std::string> testDeviceIds;
        std::map<AdFormat, int> loads;
        std::map<AdFormat, int> shows;
        std::map<AdFormat, std::string> lastUnitId;
        BannerSize bannerSize = BannerSize::Standard;
        BannerEdge bannerEdge = BannerEdge::Bottom;
        bool isBannerVisible = false;
    };

    static LocalAdService& Instance();

    Plan plan;
    History history;

    void SetPauseOnBackground(bool pause) override;
    void SetTestDeviceIds(std::vector<std::string> deviceIds) override;
    void Initialize(std::function<void()> onCompleted) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerEdge edge) override;
    void Load(AdFormat format, const std::string& unitId, LoadCompletion onCompleted) override;
    void SetAppStateListener(std::function<void(AppState)> listener) override;

private:
    LocalAdService();

    std::function<void(AppState)> appStateListener;
};
