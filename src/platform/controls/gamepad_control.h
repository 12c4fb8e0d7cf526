#pragma once

#include "platform/controls/device_control.h"
#include "platform/controls/gamepad_data.h"

namespace Corvane {

// Steers with the left stick. It hands over to the keyboard when a key is used or the last gamepad is unplugged.
class GamepadControl : public DeviceControl {
public:
    GamepadControl() : DeviceControl(InputType::Gamepad) {}

    // Both are false without a gamepad. The triggers report only their release.
    static bool WasButtonPressedThisFrame(GamepadButtonType button);
    static bool WasButtonReleasedThisFrame(GamepadButtonType button);

    // For something that covers the whole game and reads the gamepad itself: meanwhile both of the above are false.
    static void WithholdButtons(bool withhold);
    static bool AreButtonsWithheld();

    void DisableMovementControl() override;

    void OnFrame() override;
};

}  // namespace Corvane
