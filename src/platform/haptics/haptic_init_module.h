#pragma once

#include "core/startup/init_module.h"
#include "platform/haptics/haptic.h"

namespace Corvane {

// Starts the vibration service. It comes after the save controller in the module list.
class HapticInitModule : public InitModule {
public:
    bool verboseLogging = false;

    FIELDS(verboseLogging)

    std::string_view ModuleName() const override { return "Haptic"; }

    void CreateComponent() override {
        if (verboseLogging) Haptic::EnableVerboseLogging();
        Haptic::Init();
    }
};

}  // namespace Corvane
