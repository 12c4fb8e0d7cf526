#pragma once

#include "platform/controls/device_control.h"

namespace Corvane {

// Steers with WASD or the arrow keys, and lets the mouse click the buttons that stand in the world. It hands over to
// a gamepad the moment one is used. While movement is disabled it keeps its last vector.
class KeyboardControl : public DeviceControl {
public:
    KeyboardControl() : DeviceControl(InputType::Keyboard) {}

    void OnFrame() override;
};

}  // namespace Corvane
