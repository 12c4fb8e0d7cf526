#pragma once

#include "engine/storage/record.h"

namespace Corvane {

enum class AdType { Banner, Interstitial, RewardedVideo };
ENUM_NAMES(AdType, Banner, Interstitial, RewardedVideo)

// The last two have settings, but no handler.
enum class AdProvider { Disable, Dummy, AdMob, TorvelAdsLegacy, LevelPlay };
ENUM_NAMES(AdProvider, Disable, Dummy, AdMob, TorvelAdsLegacy, LevelPlay)

enum class BannerPosition { Bottom, Top };
ENUM_NAMES(BannerPosition, Bottom, Top)

// Whether the player must be offered a way to change their consent.
enum class ConsentRequirementStatus { Unknown, NotRequired, Required };
ENUM_NAMES(ConsentRequirementStatus, Unknown, NotRequired, Required)

enum class AuthorizationTrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

}  // namespace Corvane
