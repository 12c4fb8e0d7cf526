#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The advertising service as the game sees it. Call it from the main thread. Every notification and completion
// comes later and ON ANOTHER THREAD, which is why they are plain functions rather than Callbacks: they must do no
// more than hand their work to the main thread.

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class BannerSize { Standard, MediumRectangle, FullBanner, Leaderboard };
enum class BannerEdge { Bottom, Top };
enum class AppState { Background, Foreground };

// What can happen to one advertisement. Any of these may be left empty.
struct AdListener {
    std::function<void()> loaded;                                // banners only
    std::function<void(const std::string& message)> loadFailed;  // banners only
    std::function<void()> opened;
    std::function<void(const std::string& message)> showFailed;
    std::function<void()> impression;
    std::function<void(std::int64_t value, const std::string& currency)> paid;
    std::function<void()> clicked;
    std::function<void()> closed;
};

// A strip at the edge of the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void SetListener(AdListener listener) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

// A loaded interstitial, rewarded or app-open advertisement. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void SetListener(AdListener listener) = 0;
    virtual bool CanShow() const = 0;

    // A rewarded video that is watched far enough calls `onReward` before it closes.
    virtual void Show(std::function<void()> onReward = {}) = 0;
    virtual void Destroy() = 0;
};

class AdService {
public:
    // Gets the advertisement, or null and the reason.
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdService() = default;

    // The LocalAdService.
    static AdService& Current();

    // The unit id under which the service gives test advertisements.
    static std::string TestUnitId(AdFormat format);

    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void SetTestDeviceIds(std::vector<std::string> deviceIds) = 0;
    virtual void Initialize(std::function<void()> onCompleted) = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerEdge edge) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCompletion onCompleted) = 0;

    // Told whenever the application goes to the background or comes back.
    virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;
};
