/*
 * Holds the ad settings as plain structs, one for each provider, with defaults that stand until
 * other values are set. There is no logic beyond getters; FIELDS and ENUM_NAMES list members and
 * enumerators by hand, so an addition has to be made both in the declaration and in its list.
 * Where a provider has its own banner sizes or places, its struct nests an enum for them.
 */
#pragma once

// The settings of each advertising provider. Ids default to test ids; a real account's go into
// assets/data/monetization.json.

#include <string>

#include "engine/device/ad_service.h"
#include "platform/ads/ad_types.h"

namespace Corvane {

// Needs no ids or keys: the banner's position is the sole setting.
struct AdDummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;
    FIELDS(bannerPosition)

    BannerPosition GetBannerPosition() const { return bannerPosition; }
};

struct AdMobContainer {
    // Not interchangeable with the enum of the same name in LevelPlayContainer: value 2 is
    // IABBanner here and Rectangle there.
    enum class BannerPlacementType { Banner, MediumRectangle, IABBanner, Leaderboard };

    std::string androidAppId;
    std::string iosAppId;
    std::string androidBannerID = AdService::TestUnitId(AdFormat::Banner);
    // A copy made at construction, so setting only the Android id later leaves this one on the
    // test id. Members are initialised in declaration order, so the Android id has to stay above.
    std::string iOSBannerID = androidBannerID;
    std::string androidInterstitialID = AdService::TestUnitId(AdFormat::Interstitial);
    std::string iOSInterstitialID = androidInterstitialID;
    std::string androidRewardedVideoID = AdService::TestUnitId(AdFormat::Rewarded);
    std::string iOSRewardedVideoID = androidRewardedVideoID;

    bool useAppOpenAd = false;  // one on each return to the foreground
    std::string androidAppOpenAdID = AdService::TestUnitId(AdFormat::AppOpen);
    std::string iOSAppOpenAdID = androidAppOpenAdID;
    // Whole hours: a limit of 90 minutes cannot be expressed.
    int appOpenAdExpirationHoursTime = 4;

    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    FIELDS(androidAppId, iosAppId, androidBannerID, iOSBannerID, androidInterstitialID, iOSInterstitialID,
           androidRewardedVideoID, iOSRewardedVideoID, useAppOpenAd, androidAppOpenAdID, iOSAppOpenAdID,
           appOpenAdExpirationHoursTime, bannerType, bannerPosition)

    const std::string& AndroidAppId() const { return androidAppId; }
    // The string getters return references to the members, so they copy nothing and are valid only
    // while the container lives.
    const std::string& IOSAppId() const { return iosAppId; }
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    bool UseAppOpenAd() const { return useAppOpenAd; }
    const std::string& AndroidAppOpenAdID() const { return androidAppOpenAdID; }
    const std::string& IOSAppOpenAdID() const { return iOSAppOpenAdID; }
    int AppOpenAdExpirationHoursTime() const { return appOpenAdExpirationHoursTime; }
    BannerPlacementType BannerType() const { return bannerType; }
    BannerPosition GetBannerPosition() const { return bannerPosition; }
};
// Placed after the struct, as the nested enum's qualified name can be used out here only once the
// struct is defined.
ENUM_NAMES(AdMobContainer::BannerPlacementType, Banner, MediumRectangle, IABBanner, Leaderboard)

struct LevelPlayContainer {
    enum class BannerPlacementType { Banner, Large, Rectangle, Leaderboard };

    // The app keys get no default from AdService, and this struct has no id for rewarded videos.
    std::string androidAppKey;
    std::string iOSAppKey;
    std::string androidBannerID = AdService::TestUnitId(AdFormat::Banner);
    std::string iOSBannerID = androidBannerID;
    std::string androidInterstitialID = AdService::TestUnitId(AdFormat::Interstitial);
    std::string iOSInterstitialID = androidInterstitialID;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;

    FIELDS(androidAppKey, iOSAppKey, androidBannerID, iOSBannerID, androidInterstitialID, iOSInterstitialID,
           bannerPosition, bannerType)
};
ENUM_NAMES(LevelPlayContainer::BannerPlacementType, Banner, Large, Rectangle, Leaderboard)

struct TorvelAdsLegacyContainer {
    enum class BannerPlacement { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };

    std::string androidAppID;
    std::string iOSAppID;
    std::string androidBannerID;
    std::string iOSBannerID;
    std::string androidInterstitialID;
    std::string iOSInterstitialID;
    std::string androidRewardedVideoID;
    std::string iOSRewardedVideoID;
    // Of the nested type, not the shared BannerPosition used above; an enum class does not convert
    // by itself, so a value passed between them has to be mapped.
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;

    FIELDS(androidAppID, iOSAppID, androidBannerID, iOSBannerID, androidInterstitialID, iOSInterstitialID,
           androidRewardedVideoID, iOSRewardedVideoID, bannerPosition)
};
ENUM_NAMES(TorvelAdsLegacyContainer::BannerPlacement, TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER,
           BOTTOM_RIGHT, CENTER)

}  // namespace Corvane
