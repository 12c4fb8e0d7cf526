/*
 * Reads a built-in table of named actions and polls the devices for them once a frame. The
 * constructor parses the table into maps of actions; OnFrame then has each map read its bindings
 * through ReadControl, which turns a control's name into a function call, and tell its listeners
 * what changed. Each control gives a Vector2, with (0, 0) meaning at rest, so keys, sticks and
 * pointers go through the same comparison.
 */
#include "platform/controls/input_actions.h"

#include <map>
#include <utility>

#include "engine/input/input.h"

namespace Corvane {
namespace {

// The maps and their actions are in the order of the accessors and enumerations.
constexpr std::string_view kActionTable = R"({
  "name": "Input Actions",
  "maps": [
    {"name": "Player", "actions": [
      {"name": "Move", "bindings": ["WASD", "Arrows", "Left Stick"]},
      {"name": "Look", "bindings": ["Right Stick", "Pointer Motion"]},
      {"name": "Attack", "bindings": ["Pointer Press", "Gamepad X"]},
      {"name": "Interact", "bindings": ["Enter", "Gamepad Y"]},
      {"name": "Crouch", "bindings": ["Gamepad B"]},
      {"name": "Jump", "bindings": ["Space", "Gamepad A"]},
      {"name": "Previous", "bindings": ["Left Shoulder"]},
      {"name": "Next", "bindings": ["Right Shoulder"]},
      {"name": "Sprint", "bindings": ["Left Stick Press"]}
    ]},
    {"name": "UI", "actions": [
      {"name": "Navigate", "bindings": ["WASD", "Arrows", "Left Stick"]},
      {"name": "Submit", "bindings": ["Enter", "Gamepad A"]},
      {"name": "Cancel", "bindings": ["Escape", "Gamepad B"]},
      {"name": "Point", "bindings": ["Pointer Position"]},
      {"name": "Click", "bindings": ["Pointer Press"]},
      {"name": "RightClick"},
      {"name": "MiddleClick"},
      {"name": "ScrollWheel", "bindings": ["Wheel"]},
      {"name": "TrackedDevicePosition"},
      {"name": "TrackedDeviceOrientation"}
    ]}
  ],
  "controlSchemes": ["Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR"]
})";

constexpr Vector2 kAtRest{0.0f};

Vector2 AsValue(bool isHeld) {
    return {isHeld ? 1.0f : 0.0f, 0.0f};
}

template <Key key>
Vector2 ReadKey() {
    return AsValue(Keyboard::IsHeld(key));
}

template <Key up, Key left, Key down, Key right>
Vector2 ReadKeyCluster() {
    // W with D gives (1, 1), scaled to about (0.71, 0.71), so a diagonal is no stronger than a
    // straight direction; A with D cancels out on x.
    return Normalized(Vector2(ReadKey<right>().x - ReadKey<left>().x, ReadKey<up>().x - ReadKey<down>().x));
}

template <GamepadButton button>
Vector2 ReadButton() {
    return AsValue(Gamepad::Current() && Gamepad::Current()->Get(button).isHeld);
}

template <GamepadStick stick>
Vector2 ReadStick() {
    return Gamepad::Current() ? Gamepad::Current()->Stick(stick) : kAtRest;
}

Vector2 ReadControl(const std::string& binding) {
    static const std::map<std::string, Vector2 (*)()> kControls{
        {"WASD", &ReadKeyCluster<Key::W, Key::A, Key::S, Key::D>},
        {"Arrows", &ReadKeyCluster<Key::UpArrow, Key::LeftArrow, Key::DownArrow, Key::RightArrow>},
        {"Space", &ReadKey<Key::Space>},
        {"Enter", &ReadKey<Key::Enter>},
        {"Escape", &ReadKey<Key::Escape>},
        {"Left Stick", &ReadStick<GamepadStick::Left>},
        {"Right Stick", &ReadStick<GamepadStick::Right>},
        {"Left Stick Press", &ReadButton<GamepadButton::LeftStick>},
        {"Left Shoulder", &ReadButton<GamepadButton::LeftShoulder>},
        {"Right Shoulder", &ReadButton<GamepadButton::RightShoulder>},
        {"Gamepad A", &ReadButton<GamepadButton::A>},
        {"Gamepad B", &ReadButton<GamepadButton::B>},
        {"Gamepad X", &ReadButton<GamepadButton::X>},
        {"Gamepad Y", &ReadButton<GamepadButton::Y>},
        {"Pointer Press", [] { return AsValue(Pointers::IsAnyHeld()); }},
        {"Pointer Motion", [] { return Pointers::All().empty() ? kAtRest : Pointers::All()[0].delta; }},
        {"Pointer Position", [] { return Pointers::All().empty() ? Mouse::Position() : Pointers::All()[0].position; }},
        {"Wheel", &Mouse::Wheel},
    };
    // Throws for a name that is not in the map, so a new binding in the table needs an entry
    // above.
    return kControls.at(binding)();
}

Vector2 ReadBindings(const InputAction& action) {
    // The order of the bindings is their priority: with W held, the left stick is not read for
    // Move.
    for (const std::string& binding : action.bindings) {
        if (const Vector2 value = ReadControl(binding); value != kAtRest) return value;
    }
    return kAtRest;
}

}  // namespace

void InputActionMap::Update() {
    for (InputAction& action : actions) {
        // A disabled map reads as at rest, so an action held at the time of Disable is cancelled
        // in the next Update. The value is stored before the callbacks run, so listeners see the
        // new one.
        const Vector2 previous = std::exchange(action.value, isEnabled ? ReadBindings(action) : kAtRest);
        // A button press raises Started and then Performed, holding it raises nothing more, and
        // letting go raises Canceled.
        if (action.value == previous) continue;
        if (previous == kAtRest) callbacks(action, InputAction::Stage::Started);
        callbacks(action, action.IsPressed() ? InputAction::Stage::Performed : InputAction::Stage::Canceled);
    }
}

InputActions::InputActions() {
    Archive::Read(kActionTable, Archive::UnknownFields::Refuse, [this](Archive& archive) { Transfer(archive, *this); });
}

void InputActions::OnFrame() {
    // No map uses an input up: with both enabled, Enter raises Interact and Submit in the same
    // frame.
    for (InputActionMap& map : maps) map.Update();
}

}  // namespace Corvane
