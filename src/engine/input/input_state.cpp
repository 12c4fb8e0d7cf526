/*
 * Keeps the input state of the current frame and brings it up to date from the queue. BeginFrame,
 * run in the Input stage, first clears what held for one frame only, then hands the waiting
 * changes to the Apply overloads in order. The first one that answers false stops the run: it and
 * all behind it stay queued, so order holds across devices.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/scene/frame_loop.h"

namespace {

// Refuses a second flip within a frame: a key sent down and up together goes down now and comes up
// next frame. Repeating the current state passes and changes nothing.
bool TrySet(ButtonState& button, bool isHeld) {
    if (button.HasChanged() && button.isHeld != isHeld) {
        return false;
    }
    button.Set(isHeld);
    return true;
}

}  // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

InputState::InputState() {
    // Calling Get() directly in this constructor would re-enter the construction of the static, so
    // the callback calls it only when it runs.
    FrameLoop::AddSystem(Stage::Input, [] { Get().BeginFrame(); });
    FrameLoop::AddFocusListener([](bool hasFocus) {
        if (!hasFocus) Input::ReleaseAll();
    });
}

Pointer* InputState::FindPointer(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    auto next = waiting.begin();
    while (next != waiting.end() && std::visit([this](const auto& change) { return Apply(change); }, *next)) {
        ++next;
    }
    waiting.erase(waiting.begin(), next);
}

void InputState::ForgetLastFrame() {
    // Pointers released last frame stayed listed so that their release could be seen.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.state.isHeld; });
    for (Pointer& pointer : pointers) {
        pointer.state.BeginFrame();
        pointer.delta = Vector2(0.0f);
    }
    wheel = Vector2(0.0f);
    std::ranges::for_each(keys, &ButtonState::BeginFrame);
    for (Gamepad& gamepad : gamepads) {
        std::ranges::for_each(gamepad.buttons, &ButtonState::BeginFrame);
        gamepad.wasUpdated = false;
    }
}

bool InputState::Apply(const PointerPressed& change) {
    // A press of a held pointer counts as a move. One released this frame is still listed, so a
    // new press waits until that entry is gone.
    if (const Pointer* known = FindPointer(change.id)) {
        return known->state.isHeld && Apply(PointerMoved{change.id, change.position});
    }
    Apply(PointerMoved{change.id, change.position});
    Pointer& pointer = pointers.emplace_back();
    pointer.id = change.id;
    pointer.position = change.position;
    pointer.state.Set(true);
    return true;
}

bool InputState::Apply(const PointerMoved& change) {
    Pointer* pointer = FindPointer(change.id);
    // With a press at x 10 and a move to 30, the first frame shows 10 and no delta, the next shows
    // 30 and a delta of 20.
    if (pointer != nullptr && pointer->state.wasPressed) {
        return false;
    }
    if (pointer != nullptr && pointer->state.isHeld) {
        pointer->delta += change.position - pointer->position;
        pointer->position = change.position;
    }
    if (change.id == Pointer::kMouseId) {
        mousePosition = change.position;
    }
    return true;
}

bool InputState::Apply(const PointerReleased& change) {
    Pointer* pointer = FindPointer(change.id);
    return pointer == nullptr || TrySet(pointer->state, false);
}

bool InputState::Apply(const WheelTurned& change) {
    wheel += change.notches;
    return true;
}

bool InputState::Apply(const KeyChanged& change) {
    return TrySet(keys[static_cast<std::size_t>(change.key)], change.isHeld);
}

bool InputState::Apply(const GamepadPlugged& change) {
    if (change.isConnected) {
        FindOrConnectGamepad(change.id);
    } else {
        std::erase_if(gamepads, [&](const Gamepad& gamepad) { return gamepad.id == change.id; });
    }
    return true;
}

bool InputState::Apply(const GamepadButtonChanged& change) {
    Gamepad& gamepad = FindOrConnectGamepad(change.id);
    if (!TrySet(gamepad.buttons[static_cast<std::size_t>(change.button)], change.isHeld)) {
        return false;
    }
    NoteUpdate(gamepad);
    return true;
}

bool InputState::Apply(const GamepadStickMoved& change) {
    Gamepad& gamepad = FindOrConnectGamepad(change.id);
    gamepad.rawSticks[static_cast<std::size_t>(change.stick)] = change.value;
    NoteUpdate(gamepad);
    return true;
}

bool InputState::Apply(const EverythingReleased&) {
    std::vector<ButtonState*> buttons;
    for (ButtonState& key : keys) {
        buttons.push_back(&key);
    }
    for (Pointer& pointer : pointers) {
        buttons.push_back(&pointer.state);
    }
    for (Gamepad& gamepad : gamepads) {
        for (ButtonState& button : gamepad.buttons) {
            buttons.push_back(&button);
        }
    }
    // Checked before anything is changed, since a refused change is applied again from the start
    // next frame.
    if (std::ranges::any_of(buttons, &ButtonState::wasPressed)) {
        return false;
    }

    // Must come before the buttons are let go, as isHeld picks the pointers to cancel.
    for (Pointer& pointer : pointers) {
        pointer.wasCancelled = pointer.wasCancelled || pointer.state.isHeld;
    }
    for (Gamepad& gamepad : gamepads) {
        gamepad.rawSticks = {};
    }
    for (ButtonState* button : buttons) {
        button->Set(false);
    }
    return true;
}

Gamepad& InputState::FindOrConnectGamepad(int id) {
    const auto found = std::ranges::find(gamepads, id, &Gamepad::id);
    if (found != gamepads.end()) {
        return *found;
    }
    gamepads.emplace_back().id = id;
    return gamepads.back();
}

// The noise of a gamepad that lies on the table does not take over from the one in the player's hands.
void InputState::NoteUpdate(Gamepad& gamepad) {
    // Set before the swap, after which the reference may name another gamepad.
    gamepad.wasUpdated = true;
    if (!gamepad.IsAtRest()) {
        std::swap(gamepad, gamepads.back());
    }
}
