/*
 * Runs the advertising manager against a local ad service and a local consent service, following a
 * request from its load through its showing to the result its caller gets. A test writes its
 * settings, calls Start and then runs frames or seconds, because loads and results arrive in later
 * frames. The outcome is read from the service's history and from the results that Recorder
 * gathers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/device/local_ad_service.h"
#include "engine/device/local_consent_service.h"
#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "platform/ads/ad_save.h"
#include "support/advertising.h"
#include "support/log_capture.h"
#include "support/passing_time.h"

using namespace Corvane;
using testing::ElementsAre;

namespace {

class AdsThread : public testing::Test, public TestAdvertising {
protected:
    AdsThread() { ads.rewardedVideoType = AdProvider::AdMob; }

    // Five frames are enough for the video to be shown, its result to reach the recorder and the
    // next load to come in.
    void WatchVideo() {
        AdsManager::ShowRewardBasedVideo(Recorder(), false);
        RunFrames(5);
    }

    int Loads(AdFormat format) { return service.history.loads[format]; }
    int Shows(AdFormat format) { return service.history.shows[format]; }

    LocalAdService& service = LocalAdService::Instance();
    LocalConsentService& consent = LocalConsentService::Instance();
};

TEST_F(AdsThread, EachVideoReportsOnceAndTheNextIsLoaded) {
    ads.adMobContainer.androidRewardedVideoID = "our/video";
    Start();
    EXPECT_EQ(service.history.lastUnitId[AdFormat::Rewarded], "our/video");

    WatchVideo();
    service.plan.viewerLeavesBeforeReward = true;
    WatchVideo();
    service.plan.viewerLeavesBeforeReward = false;
    WatchVideo();
    EXPECT_THAT(results, ElementsAre(true, false, true));
    // One load at the start and one after each of the three videos, rewarded or not, make four.
    EXPECT_EQ(Loads(AdFormat::Rewarded), 4);

    service.plan.failsToShow = true;
    WatchVideo();
    EXPECT_THAT(results, ElementsAre(true, false, true, false));
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
    RunSeconds(4.1f);
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
}

TEST_F(AdsThread, LoadsAndResultsArriveOnTheMainThread) {
    ads.interstitialType = ads.bannerType = AdProvider::AdMob;
    std::vector<std::thread::id> threads;
    const auto note = [&threads](auto...) { threads.push_back(std::this_thread::get_id()); };
    // Added before Start, or the first loads would go by unheard.
    AdsManager::AdLoaded.Add(Unowned(note));
    Start();
    AdsManager::ShowRewardBasedVideo(Unowned(note));
    RunFrames(5);

    EXPECT_EQ(threads.size(), 5U);  // three first loads, the result and the next video
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
}

TEST_F(AdsThread, ARewardGoesToTheRequestThatEarnedIt) {
    Start();
    std::vector<bool> laterResults;
    AdsManager::ShowRewardBasedVideo(Recorder());
    // No frame has run yet, so the first request is answered here by hand. The second, made at
    // once, must get its own false and not the true meant for the first.
    AdsManager::ExecuteRewardVideoCallback(true);
    AdsManager::ShowRewardBasedVideo(Unowned([&](bool result) { laterResults.push_back(result); }), false);
    RunFrames(5);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(laterResults, ElementsAre(false));
}

TEST_F(AdsThread, FailedLoadsBackOffInRealTimeAndGiveUp) {
    const LogCapture log;
    // Nothing loads in Start, so the planned failure falls on the first request made below.
    ads.loadAdsOnStart = false;
    Start();
    // With game time stopped, a delay counted in it would never end; the waits are therefore
    // measured on the unscaled clock.
    Time::SetScale(0.0f);

    // One failure first: the success after it must put the delay back to its start.
    service.plan.failingLoads = 1;
    AdsManager::RequestRewardBasedVideo();
    ASSERT_TRUE(RunUntil(&AdsManager::IsRewardBasedVideoLoaded));

    service.plan.failingLoads = 100;
    WatchVideo();
    // The load that follows the video fails, and so do those after 4, 8, 16 and 32 more seconds:
    // five in all, each wait twice the one before.
    for (const float delay : {4.0f, 8.0f, 16.0f, 32.0f}) {
        const int loads = Loads(AdFormat::Rewarded);
        const float start = Time::UnscaledNow();
        ASSERT_TRUE(RunUntil([&] { return Loads(AdFormat::Rewarded) > loads; }, 40.0f));
        EXPECT_NEAR(Time::UnscaledNow() - start, delay, 0.1f);
    }
    const int loads = Loads(AdFormat::Rewarded);
    // The next doubling would be 64 seconds, so 70 without a load show that the manager has given
    // up.
    RunSeconds(70.0f);
    EXPECT_EQ(Loads(AdFormat::Rewarded), loads);
    EXPECT_THAT(log.errors, ElementsAre("[AdsManager]: RewardedVideo failed after 5 retries."));
}

struct ConsentFailure {
    LocalConsentService::Plan plan;
    std::vector<std::string> errors;
};

// AdsThread already brings testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second one.
class FailedConsentThread : public AdsThread, public testing::WithParamInterface<ConsentFailure> {};

TEST_P(FailedConsentThread, TheGameGoesOnWithoutAdvertising) {
    const LogCapture log;
    consent.plan = GetParam().plan;
    Start();
    EXPECT_TRUE(hasLoadingEnded);
    EXPECT_EQ(log.errors, GetParam().errors);

    WatchVideo();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(service.history.isInitialized);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailedConsentThread,
    testing::Values(ConsentFailure{{"offline", {}, true}, {"[AdsManager]: Failed to gather consent: offline"}},
                    ConsentFailure{{{}, "broken", true}, {"[AdsManager]: Failed to show consent: broken"}},
                    ConsentFailure{{{}, {}, false}, {}}));

TEST_F(AdsThread, EarlierConsentCountsEvenIfItsRefreshFails) {
    const LogCapture log;
    consent.hasConsent = true;
    consent.plan.updateError = "offline";
    ads.isIDFAEnabled = true;
    ads.umpDebugMode = ads.umpTagForUnderAgeOfConsent = true;
    settings.testDevices = {"my phone"};
    Start();

    EXPECT_TRUE(hasLoadingEnded);
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    EXPECT_TRUE(consent.lastRequest.value().isUnderAgeOfConsent);
    EXPECT_THAT(consent.lastRequest.value().debugSettings.value().testDeviceHashedIds, ElementsAre("my phone"));
}

TEST_F(AdsThread, AutomaticInterstitialsKeepTheirDistanceFromOtherAdvertisements) {
    ads.isUMPEnabled = false;
    ads.interstitialType = AdProvider::AdMob;
    ads.autoShowInterstitial = true;
    ads.interstitialFirstStartDelay = 10.0f;
    Start();
    EXPECT_FALSE(consent.lastRequest);
    EXPECT_TRUE(Preferences::HasKey("FIRST_LAUNCH"));

    // Gives the game time at which the next interstitial shows, not the wait for it, or -1 if none
    // comes within 70 seconds.
    const auto nextShowing = [this] {
        const int shows = Shows(AdFormat::Interstitial);
        return RunUntil([&] { return Shows(AdFormat::Interstitial) > shows; }, 70.0f) ? Time::Now() : -1.0f;
    };
    EXPECT_NEAR(nextShowing(), 10.0f, 0.2f);
    EXPECT_NEAR(nextShowing(), 40.0f, 0.2f);
    RunSeconds(20.0f);
    WatchVideo();
    // The last interstitial came at 40 and the video at 60. The 30 seconds are counted from the
    // video, which gives 90 instead of 70.
    EXPECT_NEAR(nextShowing(), 90.0f, 0.3f);

    SaveController::GetSaveObject<AdSave>("advertisement_forced_ad")->IsForcedAdEnabled = false;
    EXPECT_EQ(nextShowing(), -1.0f);
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
}

TEST_F(AdsThread, AFreshAppOpenAdShowsOnReturnAndEndsTheBanner) {
    ads.bannerType = AdProvider::AdMob;
    ads.adMobContainer.useAppOpenAd = true;
    Start();
    EXPECT_TRUE(service.history.isBannerVisible);

    const auto comeBackAfter = [](double hours) {
        FrameLoop::SetFocus(false);
        PassTime(hours * 3600.0);
        FrameLoop::SetFocus(true);
        RunFrames(6);
    };
    comeBackAfter(3.9);
    EXPECT_EQ(Shows(AdFormat::AppOpen), 1);
    // Asking again shows that the banner stays away even on request.
    AdsManager::ShowBanner();
    EXPECT_FALSE(service.history.isBannerVisible);

    comeBackAfter(4.1);
    EXPECT_EQ(Loads(AdFormat::AppOpen), 2);
    // The count runs from the start: 4.1 hours away add no second showing, where 3.9 were still
    // short enough.
    EXPECT_EQ(Shows(AdFormat::AppOpen), 1);
}

TEST_F(AdsThread, WithMonetizationOffARequestIsRefused) {
    const LogCapture log;
    settings.isModuleActive = false;
    Start();
    WatchVideo();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(log.Has("Mobile monetization is disabled!"));
    EXPECT_FALSE(service.history.isInitialized);
}

}  // namespace
