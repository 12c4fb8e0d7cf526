#pragma once

#include "content/kit/kit.h"
#include "platform/controls/attack_button_behavior.h"
#include "platform/controls/joystick.h"
#include "platform/controls/ui_gamepad_button.h"

// The joystick, whose invisible touch area covers the parent. It goes behind the parent's other children, so that it
// takes only the touches that no button wants. Its tutorial hand is on; clear `useTutorial` before Init to do without.
Corvane::Joystick& BuildJoystick(kit::Parent parent);

// The round attack button with its reload ring, named "Attack Button".
Corvane::AttackButtonBehavior& BuildAttackButton(kit::Parent parent,
                                                 const Place& place = at::BottomRight(210, 330, 260, 260));

// Lets a gamepad button press `button` while the group `tag` is active, and pins that gamepad button's icon to its top
// left corner. The icon appears with gamepad input. Set `buttonsToDisable` and `buttonsToEnable` on the result.
Corvane::UIGamepadButton& AddGamepadBadge(Button& button, Corvane::GamepadButtonType type,
                                          Corvane::UIGamepadButtonTag tag);
