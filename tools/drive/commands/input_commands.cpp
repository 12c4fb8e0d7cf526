// Input that is aimed at no particular control.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "drive/command.h"
#include "drive/gestures.h"
#include "engine/scene/screen.h"

namespace Drive {
namespace {

template <class Value>
using Names = std::vector<std::pair<std::string_view, Value>>;

const Names<Key> kKeys{
    {"W", Key::W},
    {"A", Key::A},
    {"S", Key::S},
    {"D", Key::D},
    {"Up", Key::UpArrow},
    {"Left", Key::LeftArrow},
    {"Down", Key::DownArrow},
    {"Right", Key::RightArrow},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
};

// ReadPad looks here before it tries the stick directions. The D in front of the pad's directions
// keeps them apart from the stick's, so "DLeft" presses a button while "Left" tilts the stick.
const Names<GamepadButton> kButtons{
    {"A", GamepadButton::A},
    {"B", GamepadButton::B},
    {"X", GamepadButton::X},
    {"Y", GamepadButton::Y},
    {"Start", GamepadButton::Start},
    {"Select", GamepadButton::Select},
    {"DLeft", GamepadButton::DpadLeft},
    {"DRight", GamepadButton::DpadRight},
    {"DUp", GamepadButton::DpadUp},
    {"DDown", GamepadButton::DpadDown},
    {"LB", GamepadButton::LeftShoulder},
    {"RB", GamepadButton::RightShoulder},
    {"L3", GamepadButton::LeftStick},
    {"R3", GamepadButton::RightStick},
    {"LT", GamepadButton::LeftTrigger},
    {"RT", GamepadButton::RightTrigger},
};

// Unit vectors with y pointing up, so each one is a full tilt.
const Names<Vector2> kStickDirections{{"Up", {0, 1}}, {"Left", {-1, 0}}, {"Down", {0, -1}}, {"Right", {1, 0}}};

// Compares whole names without regard to case: "dleft" finds "DLeft", but "D" alone does not.
// Empty when no name matches, which the callers turn into their own failure.
template <class Value>
std::optional<Value> Find(const Names<Value>& names, std::string_view wanted) {
    // Taking the letter as unsigned char matters, since std::tolower is undefined for the negative
    // values a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, value] : names) {
        if (std::ranges::equal(name, wanted, {}, lower, lower)) return value;
    }
    return std::nullopt;
}

template <class Value>
std::string List(const Names<Value>& names) {
    // Every name brings its own leading space, so callers append the list straight after a word,
    // as in "the keys are W A S".
    std::string list;
    for (const auto& entry : names) list += fmt::format(" {}", entry.first);
    return list;
}

// A script counts from the top left corner, as one does in a shot; the engine counts from the bottom left.
Vector2 ReadPosition(LineReader& line) {
    // Two statements, because the order in which a call's arguments are evaluated is not fixed and
    // x must be taken from the line first. The script's "0.25 0.1" becomes {0.25, 0.9}.
    const float x = line.NextFraction();
    const float y = line.NextFraction();
    return {x, 1.0f - y};
}

Step ReadDrag(LineReader& line) {
    const Vector2 from = ReadPosition(line);
    const Vector2 to = ReadPosition(line);
    const float seconds = line.NextSeconds();
    // The fractions become pixels only when the step runs, so they follow the screen size of that
    // moment and not the one at reading.
    return [=](Driver& driver) { DragBetween(driver, from * Screen::Size(), to * Screen::Size(), seconds); };
}

Step ReadKey(LineReader& line) {
    // The name is looked up while the script is read, so a misspelt key fails before any step has
    // run.
    const std::optional<Key> key = Find(kKeys, line.NextText());
    if (!key) throw StepFailure("the keys are" + List(kKeys));
    return [key, seconds = line.NextSeconds()](Driver& driver) { HoldKey(driver, *key, seconds); };
}

Step ReadPad(LineReader& line) {
    // Both words are taken before either lookup, since a button and a stick direction share the
    // same form of line.
    const std::string name = line.NextText();
    const float seconds = line.NextSeconds();
    if (const auto button = Find(kButtons, name)) {
        return [=](Driver& driver) { HoldGamepadButton(driver, *button, seconds); };
    }
    if (const auto direction = Find(kStickDirections, name)) {
        return [=](Driver& driver) { TiltLeftStick(driver, *direction, seconds); };
    }
    throw StepFailure("the buttons are" + List(kButtons) + ", and the left stick goes" + List(kStickDirections));
}

}  // namespace

std::vector<Command> InputCommands() {
    return {
        {"drag", "X Y X Y SECONDS", ReadDrag},
        {"key", "NAME SECONDS", ReadKey},
        {"pad", "NAME SECONDS", ReadPad},
    };
}

}  // namespace Drive
