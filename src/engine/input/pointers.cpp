/*
 * Reads the pointers, mouse position and wheel that InputState keeps for the frame. The span and
 * the pointers handed out refer into its vector, so they must not be kept for later frames.
 */
#include "engine/input/pointers.h"

#include <algorithm>

#include "engine/input/input_state.h"

std::span<const Pointer> Pointers::All() {
    return InputState::Get().pointers;
}

const Pointer* Pointers::Find(int id) {
    return InputState::Get().FindPointer(id);
}

bool Pointers::IsAnyHeld() {
    return std::ranges::any_of(All(), &ButtonState::isHeld, &Pointer::state);
}

Vector2 Mouse::Position() {
    return InputState::Get().mousePosition;
}

ButtonState Mouse::LeftButton() {
    const Pointer* pointer = Pointers::Find(Pointer::kMouseId);
    return pointer != nullptr ? pointer->state : ButtonState{};
}

Vector2 Mouse::Wheel() {
    return InputState::Get().wheel;
}
