#pragma once

#include <array>
#include <cstddef>

#include "engine/input/button_state.h"
#include "engine/scene/maths.h"

// The triggers count as buttons that are down when pulled past half way.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Start,
    Select,
    DpadLeft,
    DpadRight,
    DpadUp,
    DpadDown,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    LeftTrigger,
    RightTrigger,
};

enum class GamepadStick { Left, Right };

// One gamepad in the current frame. Gamepads come and go while the game runs, so ask for Current() each frame.
class Gamepad {
public:
    // The gamepad that was last used or plugged in, or null when there is none.
    static const Gamepad* Current();

    int Id() const { return id; }
    ButtonState Get(GamepadButton button) const { return buttons[static_cast<std::size_t>(button)]; }

    // x to the right and y up, no longer than 1, and exactly zero inside the dead zone.
    Vector2 Stick(GamepadStick stick) const;
    Vector2 LeftStick() const { return Stick(GamepadStick::Left); }

    // Whether a button or a stick changed this frame, be it only by noise.
    bool WasUpdatedThisFrame() const { return wasUpdated; }

    // No button is down and both sticks are inside their dead zones.
    bool IsAtRest() const;

private:
    friend class InputState;

    int id = 0;
    std::array<ButtonState, static_cast<std::size_t>(GamepadButton::RightTrigger) + 1> buttons{};
    std::array<Vector2, 2> rawSticks{};
    bool wasUpdated = false;
};
