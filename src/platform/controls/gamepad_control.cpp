/*
 * Feeds the left stick to Steer while movement is enabled and answers button queries, which go
 * through StateOf so that a missing gamepad or withheld buttons read as an untouched button.
 */
#include "platform/controls/gamepad_control.h"

#include "engine/input/input.h"

namespace Corvane {
namespace {

// In the order of GamepadButtonType.
constexpr std::array kButtons{
    GamepadButton::A,
    GamepadButton::B,
    GamepadButton::X,
    GamepadButton::Y,
    GamepadButton::Start,
    GamepadButton::DpadLeft,
    GamepadButton::DpadRight,
    GamepadButton::DpadUp,
    GamepadButton::DpadDown,
    GamepadButton::RightShoulder,
    GamepadButton::LeftShoulder,
    GamepadButton::LeftStick,
    GamepadButton::RightStick,
    GamepadButton::RightTrigger,
    GamepadButton::LeftTrigger,
    GamepadButton::Select,
};

// Shared by all button queries; the stick is not affected.
bool areButtonsWithheld = false;

ButtonState StateOf(GamepadButtonType button) {
    const Gamepad* gamepad = Gamepad::Current();
    if (!gamepad || areButtonsWithheld) return {};
    // The enumeration value is the index: DLeft is 5 and picks DpadLeft. A value added to one list
    // needs its partner at the same place in the other.
    return gamepad->Get(kButtons.at(static_cast<std::size_t>(button)));
}

}  // namespace

bool GamepadControl::WasButtonPressedThisFrame(GamepadButtonType button) {
    const bool isTrigger = button == GamepadButtonType::RT || button == GamepadButtonType::LT;
    return !isTrigger && StateOf(button).wasPressed;
}

bool GamepadControl::WasButtonReleasedThisFrame(GamepadButtonType button) {
    return StateOf(button).wasReleased;
}

void GamepadControl::WithholdButtons(bool withhold) {
    areButtonsWithheld = withhold;
}

bool GamepadControl::AreButtonsWithheld() {
    return areButtonsWithheld;
}

void GamepadControl::DisableMovementControl() {
    DeviceControl::DisableMovementControl();
    // OnFrame stops calling Steer now, so the last stick direction would otherwise stay in force.
    movementInput = kZero;
}

void GamepadControl::OnFrame() {
    const Gamepad* gamepad = Gamepad::Current();
    if (!gamepad || Keyboard::WasUsedThisFrame()) {
        Control::ChangeInputType(InputType::Keyboard);
        // `gamepad` may be null here, and the current source has just been replaced.
        return;
    }
    if (IsMovementControlActive()) Steer(gamepad->LeftStick());
}

}  // namespace Corvane
