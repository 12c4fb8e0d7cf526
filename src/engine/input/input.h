#pragma once

#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointers.h"

enum class InputDevice { Touch, Keyboard, Gamepad };

// The way into Pointers, Mouse, Keyboard and Gamepad. The window's events, the driver and tests all come through
// here. What is sent takes effect, in order, at the start of the next frame, before the pointer events. Positions
// are pixels from the bottom left corner of the screen.
class Input {
public:
    // What the player starts out with: the --input option, else touch on a touch screen, else the keyboard.
    // With no window it is touch unless told otherwise.
    static InputDevice PreferredDevice();
    static void SetPreferredDevice(InputDevice device);

    // `id` is a finger's number or Pointer::kMouseId.
    static void PressPointer(int id, Vector2 position);
    static void MovePointer(int id, Vector2 position);
    static void ReleasePointer(int id);
    static void TurnWheel(Vector2 notches);  // at the mouse's position

    static void SetKey(Key key, bool isHeld);

    // Using a gamepad that is not connected connects it.
    static void ConnectGamepad(int gamepadId = 0);
    static void DisconnectGamepad(int gamepadId = 0);
    static void SetGamepadButton(GamepadButton button, bool isHeld, int gamepadId = 0);
    static void SetGamepadStick(GamepadStick stick, Vector2 value, int gamepadId = 0);

    // Lets go of everything and cancels the pointers. A loss of focus does this.
    static void ReleaseAll();
};
