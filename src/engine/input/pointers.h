#pragma once

#include <span>

#include "engine/input/button_state.h"
#include "engine/scene/maths.h"

// A finger on the screen, or the mouse while its left button is down.
struct Pointer {
    static constexpr int kMouseId = -1;

    int id = 0;              // the same from press to release; fingers count from 0
    Vector2 position{0.0f};  // pixels from the bottom left corner of the screen
    Vector2 delta{0.0f};     // pixels moved this frame
    ButtonState state;
    bool wasCancelled = false;  // released by a loss of focus, so it is no tap
};

// Everything that touches the screen in this frame, oldest first. A pointer is listed from the frame of its press
// to the frame of its release.
class Pointers {
public:
    static std::span<const Pointer> All();
    static const Pointer* Find(int id);
    static bool IsAnyHeld();
};

// The mouse by itself. While its left button is down it is also one of the Pointers.
class Mouse {
public:
    static Vector2 Position();  // pixels from the bottom left corner, also while no button is down
    static ButtonState LeftButton();
    static Vector2 Wheel();  // notches turned this frame; y is positive away from the user
};
