#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/input/input.h"

// The state behind the input classes, and the queue of changes that wait for the next frame. Private to this folder.
class InputState {
public:
    struct PointerPressed {
        int id;
        Vector2 position;
    };
    struct PointerMoved {
        int id;
        Vector2 position;
    };
    struct PointerReleased {
        int id;
    };
    struct WheelTurned {
        Vector2 notches;
    };
    struct KeyChanged {
        Key key;
        bool isHeld;
    };
    struct GamepadPlugged {
        int id;
        bool isConnected;
    };
    struct GamepadButtonChanged {
        int id;
        GamepadButton button;
        bool isHeld;
    };
    struct GamepadStickMoved {
        int id;
        GamepadStick stick;
        Vector2 value;
    };
    struct EverythingReleased {};

    using Change = std::variant<PointerPressed, PointerMoved, PointerReleased, WheelTurned, KeyChanged, GamepadPlugged,
                                GamepadButtonChanged, GamepadStickMoved, EverythingReleased>;

    static InputState& Get();

    void Queue(const Change& change) { waiting.push_back(change); }
    Pointer* FindPointer(int id);

    InputDevice preferredDevice = InputDevice::Touch;
    std::vector<Pointer> pointers;
    Vector2 mousePosition{0.0f};
    Vector2 wheel{0.0f};
    std::array<ButtonState, static_cast<std::size_t>(Key::Other) + 1> keys{};
    std::vector<Gamepad> gamepads;  // the current one is the last

private:
    InputState();

    void BeginFrame();
    void ForgetLastFrame();

    // Each answers false when the change would hide an earlier one of this frame, and so has to wait for the next.
    bool Apply(const PointerPressed& change);
    bool Apply(const PointerMoved& change);
    bool Apply(const PointerReleased& change);
    bool Apply(const WheelTurned& change);
    bool Apply(const KeyChanged& change);
    bool Apply(const GamepadPlugged& change);
    bool Apply(const GamepadButtonChanged& change);
    bool Apply(const GamepadStickMoved& change);
    bool Apply(const EverythingReleased& change);

    Gamepad& FindOrConnectGamepad(int id);
    void NoteUpdate(Gamepad& gamepad);

    std::vector<Change> waiting;
};
