#pragma once

#include "core/startup/init_module.h"

namespace Corvane {

// Sets the screen's sleep time-out and the first target frame rate.
class ScreenSettings : public InitModule {
public:
    // The value is the rate that is set. It leaves headroom above the number in the name.
    enum class AllowedFrameRates { Rate30 = 60, Rate60 = 90, Rate90 = 110, Rate120 = 120 };

    bool setFrameRateAutomatically = false;  // follow the display's refresh rate, when that is known
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    int sleepTimeout = -1;  // seconds; -1 never sleeps

    FIELDS(setFrameRateAutomatically, defaultFrameRate, batterySaveFrameRate, sleepTimeout)

    std::string_view ModuleName() const override { return "Screen Settings"; }
    void CreateComponent() override;
};

ENUM_NAMES(ScreenSettings::AllowedFrameRates, Rate30, Rate60, Rate90, Rate120)

}  // namespace Corvane
