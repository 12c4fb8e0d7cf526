#pragma once

#include "engine/input/input.h"

namespace Drive {

class Driver;

// What a player's hands do, each from press to release. Positions are in pixels. The pointer is a finger when the
// game is played by touch, and the mouse otherwise.
void PressAt(Driver& driver, Vector2 position, float seconds);
void DragBetween(Driver& driver, Vector2 from, Vector2 to, float seconds);
void HoldKey(Driver& driver, Key key, float seconds);
void HoldGamepadButton(Driver& driver, GamepadButton button, float seconds);
void TiltLeftStick(Driver& driver, Vector2 direction, float seconds);

// Focus is lost and regained.
void VisitBackground(Driver& driver);

}  // namespace Drive
