/*
 * Each gesture puts the input layer into a pressed or tilted state, lets the driver run frames
 * with it, then clears that state and runs one more frame, so the game gets a frame in which to
 * see the release. The functions keep no state of their own. One that returned without its last
 * frame would leave the release to whatever the script does next.
 */
#include "drive/gestures.h"

#include "drive/driver.h"
#include "engine/device/application.h"

namespace Drive {
namespace {

int PointerId() {
    return Input::PreferredDevice() == InputDevice::Touch ? 0 : Pointer::kMouseId;
}

}  // namespace

void PressAt(Driver& driver, Vector2 position, float seconds) {
    Input::PressPointer(PointerId(), position);
    driver.RunSeconds(seconds);
    Input::ReleasePointer(PointerId());
    driver.RunFrame();
}

void DragBetween(Driver& driver, Vector2 from, Vector2 to, float seconds) {
    Input::PressPointer(PointerId(), from);
    driver.RunFrame();
    // At least one frame, so a drag of zero seconds still reaches its end. With 4 frames the
    // pointer stands at 1/4, 1/2, 3/4 and then exactly at `to`, as counting starts from 1.
    const int frames = std::max(RoundToInt(seconds * Driver::kFramesPerSecond), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::MovePointer(PointerId(), Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        driver.RunFrame();
    }
    Input::ReleasePointer(PointerId());
    driver.RunFrame();
}

void HoldKey(Driver& driver, Key key, float seconds) {
    Input::SetKey(key, true);
    driver.RunSeconds(seconds);
    Input::SetKey(key, false);
    driver.RunFrame();
}

void HoldGamepadButton(Driver& driver, GamepadButton button, float seconds) {
    Input::SetGamepadButton(button, true);
    driver.RunSeconds(seconds);
    Input::SetGamepadButton(button, false);
    driver.RunFrame();
}

void TiltLeftStick(Driver& driver, Vector2 direction, float seconds) {
    Input::SetGamepadStick(GamepadStick::Left, direction);
    driver.RunSeconds(seconds);
    Input::SetGamepadStick(GamepadStick::Left, {});
    driver.RunFrame();
}

void VisitBackground(Driver& driver) {
    Application::SendToBackground();
    driver.RunFrame();
    driver.RunFrame();
}

}  // namespace Drive
