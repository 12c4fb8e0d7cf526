#pragma once

#include "engine/storage/record.h"
#include "platform/controls/control_behavior.h"

namespace Corvane {

class GamepadData;

enum class InputType { Keyboard, UIJoystick, Gamepad };
ENUM_NAMES(InputType, Keyboard, UIJoystick, Gamepad)

// Gives the game one source of movement input at a time, whatever device produces it. The keyboard and the gamepad
// live on the start-up object; the joystick lives on the in-run page and makes itself current from there.
class Control {
public:
    using OnInputChangedCallback = Callback<InputType>;

    // Raised after ChangeInputType, when the new source is already current.
    static inline Event<InputType> OnInputChanged;

    // The table of button icons may be null.
    static void Init(InputType inputType, GamepadData* gamepadData);
    static bool IsInitialized();

    static InputType GetInputType();
    static const GamepadData* GetGamepadData();
    // Null while there is no source, as under touch input outside a level. It can change in any frame: do not keep it.
    static IControlBehavior* CurrentControl();
    static void SetControl(Ref<IControlBehavior> controlBehavior);

    // Destroys the current source and makes one of the new type, with movement enabled.
    static void ChangeInputType(InputType inputType);
    // Adds the source of the type in force to the start-up object. The joystick is not made here.
    static void CreateDeviceControl();

    // Both do nothing without a source.
    static void EnableMovementControl();
    static void DisableMovementControl();
};

class ControlUtils {
public:
    // The input type that suits the machine: touch on a touch screen, else the keyboard, unless --input chose one.
    static InputType GetCurrentInputType();
};

}  // namespace Corvane
