/*
 * Stands in for an advertising network by recording each request in history and taking its outcome
 * from plan. State changes at once on the caller's thread, while callbacks are posted to the
 * ServiceThread and arrive later, in the order in which they were posted. Banners and full-screen
 * advertisements reach the same plan and history through LocalAdService::Instance(), so a planned
 * failure falls on whichever load comes next.
 */
#include "engine/device/local_ad_service.h"

#include "engine/device/service_thread.h"
#include "engine/scene/frame_loop.h"

namespace {

constexpr const char* kNoFill = "No advertisement is available.";
constexpr const char* kCurrency = "USD";

// The notification is copied here, on the main thread, so the service thread shares nothing with its advertisement.
template <class Notification, class... Args>
void Notify(const Notification& notification, Args... args) {
    // An empty callback posts no job. Arguments are copied into the job, but for a text that
    // copies only the pointer, so pass string literals or constants that outlive it.
    if (notification) ServiceThread::Post([notification, args...] { notification(args...); });
}

// Counts a load and says whether it succeeds.
bool TryLoad(AdFormat format, const std::string& unitId) {
    LocalAdService& service = LocalAdService::Instance();
    ++service.history.loads[format];
    service.history.lastUnitId[format] = unitId;
    // With failingLoads at 2, the next two loads fail and the third succeeds. Failed loads have
    // already been counted in history by then.
    if (service.plan.failingLoads <= 0) return true;
    --service.plan.failingLoads;
    return false;
}

void NotifyOfViewing(const AdListener& listener) {
    Notify(listener.impression);
    Notify(listener.paid, 0, kCurrency);
    if (LocalAdService::Instance().plan.viewerClicks) Notify(listener.clicked);
}

// A banner can be shown only after a successful Load, and may be hidden, shown and loaded again
// until Destroy, after which Load does nothing.
class LocalBanner : public BannerView {
public:
    explicit LocalBanner(std::string unit) : unitId(std::move(unit)) {}

    void SetListener(AdListener value) override { listener = std::move(value); }

    void Load() override {
        if (isDestroyed) return;
        isLoaded = TryLoad(AdFormat::Banner, unitId);
        if (isLoaded) {
            Notify(listener.loaded);
        } else {
            Notify(listener.loadFailed, kNoFill);
        }
    }

    void Show() override {
        LocalAdService::History& history = LocalAdService::Instance().history;
        // The order matters: an unloaded banner returns before the exchange and so never marks
        // itself visible. Showing a visible banner again counts nothing and notifies nobody.
        if (!isLoaded || std::exchange(history.isBannerVisible, true)) return;
        ++history.shows[AdFormat::Banner];
        NotifyOfViewing(listener);
        // A click opens a page over the game, which the viewer then closes.
        if (LocalAdService::Instance().plan.viewerClicks) Notify(listener.closed);
    }

    void Hide() override {
        if (isLoaded) LocalAdService::Instance().history.isBannerVisible = false;
    }

    void Destroy() override {
        // Hide acts only on a loaded banner, so it must come before isLoaded is cleared.
        Hide();
        isLoaded = false;
        isDestroyed = true;
        // Notifications already posted hold their own copies of the callbacks and still arrive.
        listener = {};
    }

private:
    std::string unitId;
    AdListener listener;
    bool isLoaded = false;
    bool isDestroyed = false;
};

// Good for one showing: it starts ready, because Load creates it only on success, and a second
// Show reports a failure.
class LocalFullScreenAd : public FullScreenAd {
public:
    explicit LocalFullScreenAd(AdFormat kind) : format(kind) {}

    void SetListener(AdListener value) override { listener = std::move(value); }
    bool CanShow() const override { return canShow; }

    void Show(std::function<void()> onReward) override {
        LocalAdService& service = LocalAdService::Instance();
        // The exchange runs first, so an attempt that the plan makes fail uses the advertisement
        // up as well.
        if (!std::exchange(canShow, false) || service.plan.failsToShow) {
            Notify(listener.showFailed, "The advertisement cannot be shown.");
            return;
        }
        ++service.history.shows[format];
        Notify(listener.opened);
        NotifyOfViewing(listener);
        // The reward is posted before the closing, so a listener that acts on closed already knows
        // whether it was earned.
        if (format == AdFormat::Rewarded && !service.plan.viewerLeavesBeforeReward) Notify(onReward);
        Notify(listener.closed);
    }

    void Destroy() override {
        canShow = false;
        listener = {};
    }

private:
    AdFormat format;
    AdListener listener;
    bool canShow = true;
};

}  // namespace

AdService& AdService::Current() {
    return LocalAdService::Instance();
}

std::string AdService::TestUnitId(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "test/banner";
        case AdFormat::Interstitial: return "test/interstitial";
        case AdFormat::Rewarded: return "test/rewarded";
        case AdFormat::AppOpen: return "test/app-open";
    }
    return {};
}

// Never deleted, so the focus listener that the constructor adds can reach it for as long as the
// process runs.
LocalAdService& LocalAdService::Instance() {
    static auto* service = new LocalAdService;
    return *service;
}

LocalAdService::LocalAdService() {
    // The service is looked up when focus changes, not here, since calling Instance() during
    // construction would re-enter the initialisation of its static. Reading appStateListener that
    // late also lets it be replaced without adding another focus listener.
    FrameLoop::AddFocusListener([](bool hasFocus) {
        Notify(Instance().appStateListener, hasFocus ? AppState::Foreground : AppState::Background);
    });
}

void LocalAdService::SetPauseOnBackground(bool pause) {
    history.pausesOnBackground = pause;
}

void LocalAdService::SetTestDeviceIds(std::vector<std::string> deviceIds) {
    history.testDeviceIds = std::move(deviceIds);
}

// The history shows the service as initialised at once, before the callback has run.
void LocalAdService::Initialize(std::function<void()> onCompleted) {
    history.isInitialized = true;
    Notify(onCompleted);
}

// Size and edge are only recorded, and the latest banner's overwrite those before. The banner
// itself starts unloaded.
std::shared_ptr<BannerView> LocalAdService::CreateBanner(const std::string& unitId, BannerSize size, BannerEdge edge) {
    history.bannerSize = size;
    history.bannerEdge = edge;
    return std::make_shared<LocalBanner>(unitId);
}

void LocalAdService::Load(AdFormat format, const std::string& unitId, LoadCompletion onCompleted) {
    if (TryLoad(format, unitId)) {
        Notify(onCompleted, std::make_shared<LocalFullScreenAd>(format), "");
    } else {
        Notify(onCompleted, nullptr, kNoFill);
    }
}

void LocalAdService::SetAppStateListener(std::function<void(AppState)> listener) {
    appStateListener = std::move(listener);
}
