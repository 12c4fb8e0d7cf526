#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/storage/record.h"

namespace Corvane {

// Something that a player can do, with the controls that do it.
class InputAction {
public:
    enum class Stage { Started, Performed, Canceled };

    std::string name;
    std::vector<std::string> bindings;

    FIELDS(name, bindings)

    // Of the first bound control that is not at rest. A button gives (1, 0) while it is down.
    Vector2 ReadValue() const { return value; }
    bool IsPressed() const { return value != Vector2(0.0f); }

private:
    friend class InputActionMap;

    Vector2 value{0.0f};
};

// A set of actions that are switched on and off together. It starts disabled.
class InputActionMap {
public:
    // Hears Started when an action leaves rest, Performed with each new value, and Canceled when it is back at rest.
    using ActionCallback = Callback<const InputAction&, InputAction::Stage>;

    std::string name;
    std::vector<InputAction> actions;

    FIELDS(name, actions)

    bool IsEnabled() const { return isEnabled; }
    void Enable() { isEnabled = true; }
    void Disable() { isEnabled = false; }

    void AddCallbacks(ActionCallback callback) { callbacks.Add(std::move(callback)); }
    void RemoveCallbacks(const ActionCallback& callback) { callbacks.Remove(callback); }

    // Reads the devices; once a frame.
    void Update();

private:
    bool isEnabled = false;
    Event<const InputAction&, InputAction::Stage> callbacks;
};

// A ready-made table of actions for code that would rather listen to "Jump" than to a key. The game's own sources of
// movement read their devices directly. An action whose device the engine lacks has no binding and stays at rest.
class InputActions : public Component {
public:
    enum class PlayerAction { Move, Look, Attack, Interact, Crouch, Jump, Previous, Next, Sprint };
    enum class UIAction {
        Navigate,
        Submit,
        Cancel,
        Point,
        Click,
        RightClick,
        MiddleClick,
        ScrollWheel,
        TrackedDevicePosition,
        TrackedDeviceOrientation,
    };

    InputActions();

    const std::string& Name() const { return name; }
    const std::vector<std::string>& ControlSchemes() const { return controlSchemes; }

    InputActionMap& Player() { return maps.at(0); }
    InputActionMap& UI() { return maps.at(1); }
    const InputAction& Get(PlayerAction action) { return Player().actions.at(static_cast<std::size_t>(action)); }
    const InputAction& Get(UIAction action) { return UI().actions.at(static_cast<std::size_t>(action)); }

    void OnFrame() override;

    FIELDS(name, maps, controlSchemes)

private:
    std::string name;
    std::vector<InputActionMap> maps;
    std::vector<std::string> controlSchemes;
};

}  // namespace Corvane
