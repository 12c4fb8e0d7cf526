#include "platform/controls/keyboard_control.h"

#include "engine/canvas/events/event_system.h"
#include "engine/input/input.h"
#include "ui/buttons/world_space_button.h"

namespace Corvane {
namespace {

float EitherHeld(Key letter, Key arrow) {
    return Keyboard::IsHeld(letter) || Keyboard::IsHeld(arrow) ? 1.0f : 0.0f;
}

}  // namespace

void KeyboardControl::OnFrame() {
    const Gamepad* gamepad = Gamepad::Current();
    if (gamepad && gamepad->WasUpdatedThisFrame() && !gamepad->IsAtRest()) {
        Control::ChangeInputType(InputType::Gamepad);
        return;
    }

    // A click that a button or a panel takes does not also reach into the world behind it.
    if (Mouse::LeftButton().wasPressed && !EventSystem::IsPointerOverInterface()) {
        WorldSpaceRaycaster::Raycast(Mouse::Position());
    }

    if (!IsMovementControlActive()) return;
    Steer({EitherHeld(Key::D, Key::RightArrow) - EitherHeld(Key::A, Key::LeftArrow),
           EitherHeld(Key::W, Key::UpArrow) - EitherHeld(Key::S, Key::DownArrow)});
}

}  // namespace Corvane
