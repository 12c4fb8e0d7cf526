/*
 * Reads the energy settings, checks them and copies them into a new EnergyManager. Separately, it
 * gives a page controller the callbacks that start and clear its currency clouds.
 */
#include "content/economy/economy_services.h"

#include "economy/cloud/floating_cloud.h"
#include "economy/energy/energy_manager.h"
#include "engine/storage/assets.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;

namespace {

struct EnergyData {
    int EnergyAdDelay = 5;
    EnergyConfig config;
    FIELDS(EnergyAdDelay, config)

    void AfterRead(Archive& archive) const {
        archive.Require(EnergyAdDelay == 5, "an EnergyAdDelay of 5, which is what a won level gives back");
        // With EnergyAdDelay held at 5 by the check before, a maxEnergy of 5 passes and 4 is
        // refused.
        archive.Require(config.maxEnergy >= EnergyAdDelay, "a maxEnergy that pays for a play");
        archive.Require(config.refillAmount > 0 && config.refillTimeMinutes > 0, "a refill amount and time above 0");
    }
};

}  // namespace

void BuildEnergyManager() {
    const auto data = Assets::Read<EnergyData>("data/energy");
    auto& energy = Object::Create("Energy Manager").AddComponent<EnergyManager>();
    energy.config = data.config;
    energy.EnergyAdDelay = data.EnergyAdDelay;
}

void LinkCurrencyCloud(UIController& controller) {
    // The callbacks capture nothing, so they do not depend on this controller's address or
    // lifetime.
    controller.currencyCloud = {.init = [] { FloatingCloud().Init(); }, .clear = &FloatingCloud::Clear};
}
