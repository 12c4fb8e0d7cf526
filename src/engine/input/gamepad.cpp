#include "engine/input/gamepad.h"

#include <algorithm>

#include "engine/input/input_state.h"

namespace {

// Fractions of a stick's travel: worn sticks rest off centre, and few reach their rim in every direction.
constexpr float kDeadZone = 0.15f;
constexpr float kFullTilt = 0.95f;

}  // namespace

const Gamepad* Gamepad::Current() {
    const std::vector<Gamepad>& gamepads = InputState::Get().gamepads;
    return gamepads.empty() ? nullptr : &gamepads.back();
}

Vector2 Gamepad::Stick(GamepadStick stick) const {
    const Vector2 raw = rawSticks[static_cast<std::size_t>(stick)];
    const float tilt = Length(raw);
    if (tilt <= kDeadZone) {
        return Vector2(0.0f);
    }
    return raw / tilt * std::min(1.0f, (tilt - kDeadZone) / (kFullTilt - kDeadZone));
}

bool Gamepad::IsAtRest() const {
    const auto isCentred = [](Vector2 raw) { return Length(raw) <= kDeadZone; };
    return std::ranges::none_of(buttons, &ButtonState::isHeld) && std::ranges::all_of(rawSticks, isCentred);
}
