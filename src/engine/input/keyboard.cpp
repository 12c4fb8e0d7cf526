/*
 * Reads the key states that InputState keeps, which change when it begins a new frame.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

#include "engine/input/input_state.h"

ButtonState Keyboard::Get(Key key) {
    return InputState::Get().keys[static_cast<std::size_t>(key)];
}

bool Keyboard::WasUsedThisFrame() {
    return std::ranges::any_of(InputState::Get().keys, &ButtonState::HasChanged);
}
