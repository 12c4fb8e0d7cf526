/*
 * Holds the input type in force and the source that goes with it in one shared `service`, which
 * the static methods read and write. Init only records the choice; CreateDeviceControl then makes
 * the keyboard or gamepad source, whose own Init calls SetControl. ChangeInputType repeats that
 * path at run time.
 */
#include "platform/controls/control.h"

#include "core/startup/initializer.h"
#include "engine/input/input.h"
#include "platform/controls/gamepad_control.h"
#include "platform/controls/keyboard_control.h"

namespace Corvane {
namespace {

struct Service {
    InputType inputType = InputType::Keyboard;
    Ref<IControlBehavior> currentControl;
    // Not owned: nothing here deletes it, so it has to outlive its use.
    GamepadData* gamepadData = nullptr;
    bool isInitialized = false;
};

Service service;

}  // namespace

void Control::Init(InputType inputType, GamepadData* gamepadData) {
    service.inputType = inputType;
    service.gamepadData = gamepadData;
    if (gamepadData) gamepadData->Init();
    service.isInitialized = true;
}

bool Control::IsInitialized() {
    return service.isInitialized;
}

InputType Control::GetInputType() {
    return service.inputType;
}

const GamepadData* Control::GetGamepadData() {
    return service.gamepadData;
}

IControlBehavior* Control::CurrentControl() {
    return service.currentControl;
}

void Control::SetControl(Ref<IControlBehavior> controlBehavior) {
    service.currentControl = controlBehavior;
}

void Control::ChangeInputType(InputType inputType) {
    // Stored first: CreateDeviceControl chooses by it, and DeviceControl::Init switches the new
    // source off if its type differs.
    service.inputType = inputType;
    // The cast gives null when there is no source, and nothing is destroyed then.
    if (auto* previous = dynamic_cast<Component*>(CurrentControl())) {
        // It lasts until the end of the frame, and must not hand over a second time.
        previous->SetEnabled(false);
        Destroy(previous);
    }
    // For UIJoystick nothing is made below, so this stays null until the joystick makes itself
    // current.
    service.currentControl = nullptr;
    CreateDeviceControl();
    OnInputChanged(inputType);
}

void Control::CreateDeviceControl() {
    Object* host = Initializer::GameObject();
    if (!host) return;
    if (service.inputType == InputType::Keyboard) host->AddComponent<KeyboardControl>().Init();
    if (service.inputType == InputType::Gamepad) host->AddComponent<GamepadControl>().Init();
}

void Control::EnableMovementControl() {
    if (service.currentControl) service.currentControl->EnableMovementControl();
}

void Control::DisableMovementControl() {
    if (service.currentControl) service.currentControl->DisableMovementControl();
}

InputType ControlUtils::GetCurrentInputType() {
    const InputDevice device = Input::PreferredDevice();
    if (device == InputDevice::Touch) return InputType::UIJoystick;
    return device == InputDevice::Gamepad ? InputType::Gamepad : InputType::Keyboard;
}

}  // namespace Corvane
