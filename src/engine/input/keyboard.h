#pragma once

#include "engine/input/button_state.h"

// The keys that the game tells apart, by their place on the keyboard, so WASD is a cluster in every layout.
enum class Key { W, A, S, D, UpArrow, LeftArrow, DownArrow, RightArrow, Space, Enter, Escape, Other };

// The keyboard in the current frame. With none attached, nothing is ever held.
class Keyboard {
public:
    static ButtonState Get(Key key);
    static bool IsHeld(Key key) { return Get(key).isHeld; }

    // Whether any key went down or came up.
    static bool WasUsedThisFrame();
};
