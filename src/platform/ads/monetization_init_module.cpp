/*
 * Starts monetization and then the ads manager from one settings asset, and gives the notch area
 * its test for a banner.
 */
#include "platform/ads/monetization_init_module.h"

#include "core/values/core.h"
#include "platform/ads/ads_manager.h"
#include "ui/pages/notch_save_area.h"

namespace Corvane {
namespace {

bool NeedsBannerBand() {
    const AdsSettings* ads = Monetization::GetAdsSettings();
    return ads && ads->BannerType() != AdProvider::Disable && AdsManager::IsForcedAdEnabled();
}

}  // namespace

void MonetizationInitModule::CreateComponent() {
    Monetization::Init(*settings);
    Core::SetMonetizationActive(Monetization::IsActive());
    AdsManager::Init(*settings);
    // A function, not a result, so each call judges the current settings.
    NotchSaveArea::needsBannerBand = &NeedsBannerBand;
}

}  // namespace Corvane
