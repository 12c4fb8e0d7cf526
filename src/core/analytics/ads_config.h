#pragma once

#include "engine/storage/record.h"

namespace Halvek {

// The advertising units of the studio's layer. They belong to a deployment, so none is built in.
struct AdsConfigAdmob {
    std::string bannerUnitIdAndroid;
    std::string interstitialUnitIdAndroid;
    std::string rewardAdUnitIdAndroid;
    std::string bannerUnitIdIos;
    std::string interstitialUnitIdIos;
    std::string rewardAdUnitIdIos;
    std::string bannerMediationAndroid;
    std::string interstitialMediationAndroid;
    std::string rewardAdMediationAndroid;
    std::string bannerMediationIos;
    std::string interstitialMediationIos;
    std::string rewardAdMediationIos;
    FIELDS(bannerUnitIdAndroid, interstitialUnitIdAndroid, rewardAdUnitIdAndroid, bannerUnitIdIos,
           interstitialUnitIdIos, rewardAdUnitIdIos, bannerMediationAndroid, interstitialMediationAndroid,
           rewardAdMediationAndroid, bannerMediationIos, interstitialMediationIos, rewardAdMediationIos)
};

// The same with the game's ids at the advertising network.
struct AdsConfig {
    std::string torvelGameIdAndroid;
    std::string torvelGameIdIos;
    AdsConfigAdmob admobConfig;
    FIELDS(torvelGameIdAndroid, torvelGameIdIos, admobConfig)
};

}  // namespace Halvek
