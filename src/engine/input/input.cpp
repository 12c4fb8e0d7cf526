/*
 * Turns each press, move or release into a change record and appends it to the queue in
 * InputState, which applies the records later, when its frame begins. Readers such as Keyboard and
 * Pointers therefore keep seeing the old state after a call. The preferred device skips the queue:
 * it is a plain setting, read and written at once.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"

InputDevice Input::PreferredDevice() {
    return InputState::Get().preferredDevice;
}

void Input::SetPreferredDevice(InputDevice device) {
    InputState::Get().preferredDevice = device;
}

void Input::PressPointer(int id, Vector2 position) {
    InputState::Get().Queue(InputState::PointerPressed{id, position});
}

void Input::MovePointer(int id, Vector2 position) {
    InputState::Get().Queue(InputState::PointerMoved{id, position});
}

void Input::ReleasePointer(int id) {
    InputState::Get().Queue(InputState::PointerReleased{id});
}

void Input::TurnWheel(Vector2 notches) {
    InputState::Get().Queue(InputState::WheelTurned{notches});
}

void Input::SetKey(Key key, bool isHeld) {
    InputState::Get().Queue(InputState::KeyChanged{key, isHeld});
}

// Plugging and unplugging share one record type, told apart by its flag.
void Input::ConnectGamepad(int gamepadId) {
    InputState::Get().Queue(InputState::GamepadPlugged{gamepadId, true});
}

void Input::DisconnectGamepad(int gamepadId) {
    InputState::Get().Queue(InputState::GamepadPlugged{gamepadId, false});
}

void Input::SetGamepadButton(GamepadButton button, bool isHeld, int gamepadId) {
    InputState::Get().Queue(InputState::GamepadButtonChanged{gamepadId, button, isHeld});
}

void Input::SetGamepadStick(GamepadStick stick, Vector2 value, int gamepadId) {
    InputState::Get().Queue(InputState::GamepadStickMoved{gamepadId, stick, value});
}

void Input::ReleaseAll() {
    InputState::Get().Queue(InputState::EverythingReleased{});
}
