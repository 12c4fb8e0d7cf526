#pragma once

#include "core/startup/init_module.h"
#include "engine/storage/assets.h"
#include "platform/controls/control.h"
#include "platform/controls/gamepad_data.h"

namespace Corvane {

// Chooses the input type that the program starts with, and makes its source.
class ControlInitModule : public InitModule {
public:
    bool selectAutomatically = true;  // overwrites `inputType`
    InputType inputType = InputType::Keyboard;
    AssetLink<GamepadData> gamepadData;

    FIELDS(selectAutomatically, inputType, gamepadData)

    std::string_view ModuleName() const override { return "Control Manager"; }

    void CreateComponent() override {
        if (selectAutomatically) inputType = ControlUtils::GetCurrentInputType();
        Control::Init(inputType, gamepadData);
        Control::CreateDeviceControl();
    }
};

}  // namespace Corvane
