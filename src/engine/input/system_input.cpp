/*
 * Translates SDL events into calls of Input, which queues them for the frame. Handle sorts the
 * events by type; the helpers convert key codes, buttons and axes, and bring finger and mouse
 * positions to pixels from the bottom left. The mouse goes by Pointer::kMouseId, and fingers by
 * small numbers kept in fingerNumbers from touch to lift. Gamepads go by SDL's instance id, and
 * have to be opened before SDL reports their buttons and axes.
 */
#include "engine/input/system_input.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"

namespace {

// Keys that are not listed share the one state of Key::Other, which tells that some other key was
// used but not which.
Key ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return Key::Other;
    }
}

// Buttons without a counterpart give nullopt and are dropped by the caller. The triggers are
// missing here because SDL reports them as axes.
std::optional<GamepadButton> ToGamepadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        default: return std::nullopt;
    }
}

// From fractions of the window, counted from its top left corner.
Vector2 ToScreenPixels(Vector2 fraction) {
    // On a screen of 800 by 600, the fraction (0.25, 0.25) becomes (200, 450).
    return Vector2(fraction.x, 1.0f - fraction.y) * Screen::Size();
}

// The mouse reports window units, which on a dense screen are several pixels each.
Vector2 MouseToScreenPixels(Uint32 windowId, int x, int y) {
    // If the window cannot be found, the screen's size stands in and one unit counts as one pixel.
    // Otherwise, in a window 400 units wide on a screen of 800 pixels, x 100 becomes the fraction
    // 0.25 and then pixel 200.
    Vector2Int size(Screen::Width(), Screen::Height());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &size.x, &size.y);
    }
    return ToScreenPixels(Vector2(x, y) / Vector2(size));
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::PressPointer(Pointer::kMouseId, MouseToScreenPixels(event.windowID, event.x, event.y));
    } else {
        // Needs no position: the pointer stays where its last press or move put it.
        Input::ReleasePointer(Pointer::kMouseId);
    }
}

void HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.which);
    // An event carries one axis, but Input takes the whole stick, so both axes are read back from
    // the controller. SDL counts y downwards, hence the minus signs below.
    const auto read = [controller](SDL_GameControllerAxis axis) {
        return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    // Only the triggers use this. The maximum is 32767 and its integer half 16383, so a trigger is
    // down from 16384 on.
    const bool isPulled = event.value > SDL_JOYSTICK_AXIS_MAX / 2;

    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            Input::SetGamepadStick(GamepadStick::Left,
                                   {read(SDL_CONTROLLER_AXIS_LEFTX), -read(SDL_CONTROLLER_AXIS_LEFTY)}, event.which);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            Input::SetGamepadStick(GamepadStick::Right,
                                   {read(SDL_CONTROLLER_AXIS_RIGHTX), -read(SDL_CONTROLLER_AXIS_RIGHTY)}, event.which);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            Input::SetGamepadButton(GamepadButton::LeftTrigger, isPulled, event.which);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Input::SetGamepadButton(GamepadButton::RightTrigger, isPulled, event.which);
            break;
    }
}

// SDL announces a new gamepad by its device index, which can shift as others come and go. Later
// events carry the instance id, so that is what Input gets to know it by.
void OpenGamepad(int deviceIndex) {
    if (SDL_GameControllerOpen(deviceIndex) == nullptr) {
        Log::Warning("[Input]: Cannot open a gamepad: {}", SDL_GetError());
        return;
    }
    Input::ConnectGamepad(SDL_JoystickGetDeviceInstanceID(deviceIndex));
}

}  // namespace

SystemInput::SystemInput() {
    // A finger and the mouse are each a pointer already; mirroring one as the other would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here costs only the gamepads; touch, mouse and keys carry on. The flag keeps the
    // destructor from quitting a subsystem that never started.
    hasGamepadSupport = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!hasGamepadSupport) {
        Log::Warning("[Input]: Gamepads will not work: {}", SDL_GetError());
    }
}

SystemInput::~SystemInput() {
    if (hasGamepadSupport) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SystemInput::HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // Touch pads are listed as touch devices too, but only a direct one is a screen under the
        // finger.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

void SystemInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_MOUSEMOTION:
            // Sent with or without a button held; when none is, it changes just the mouse
            // position.
            Input::MovePointer(Pointer::kMouseId,
                               MouseToScreenPixels(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        // A key held down makes SDL repeat SDL_KEYDOWN, which is harmless because setting a held
        // key to held is no new press.
        case SDL_KEYUP: Input::SetKey(ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        // The same field holds a device index in this event, but an instance id in the removal
        // below.
        case SDL_CONTROLLERDEVICEADDED: OpenGamepad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            Input::DisconnectGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = ToGamepadButton(event.cbutton.button)) {
                Input::SetGamepadButton(*button, event.cbutton.state == SDL_PRESSED, event.cbutton.which);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: HandleGamepadAxis(event.caxis); break;
    }
}

void SystemInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType deviceType = SDL_GetTouchDeviceType(finger.touchId);
    if (deviceType == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || deviceType == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;  // a touch pad, which also moves the mouse
    }

    const Vector2 position = ToScreenPixels({finger.x, finger.y});
    const auto known = fingerNumbers.find(finger.fingerId);
    if (known != fingerNumbers.end()) {
        // The lift brings a position as well, so the pointer is moved there before it is released.
        Input::MovePointer(known->second, position);
        if (event.type == SDL_FINGERUP) {
            Input::ReleasePointer(known->second);
            fingerNumbers.erase(known);
        }
    } else if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest free number: with 0 and 1 down, lifting 0 gives the next finger 0
        // again. If that happens within one frame, InputState holds the new press back until the
        // released pointer is gone.
        int number = 0;
        while (std::ranges::any_of(fingerNumbers, [&](const auto& entry) { return entry.second == number; })) {
            ++number;
        }
        fingerNumbers[finger.fingerId] = number;
        Input::PressPointer(number, position);
    }
}
