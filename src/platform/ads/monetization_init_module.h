#pragma once

#include "core/startup/init_module.h"
#include "engine/storage/assets.h"
#include "platform/ads/monetization.h"

namespace Corvane {

// Starts advertising. It comes after the save controller and the tween engine in the module list.
class MonetizationInitModule : public InitModule {
public:
    AssetLink<MonetizationSettings> settings;
    FIELDS(settings)

    void AfterRead(Archive& archive) const { archive.Require(settings.Get() != nullptr, "monetization settings"); }

    std::string_view ModuleName() const override { return "Monetization"; }
    void CreateComponent() override;
};

}  // namespace Corvane
