#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

// Turns the system's touch, mouse, key and gamepad events into calls of Input, and opens gamepads as they are
// plugged in.
class SystemInput {
public:
    SystemInput();
    SystemInput(const SystemInput&) = delete;
    SystemInput& operator=(const SystemInput&) = delete;
    ~SystemInput();

    static bool HasTouchScreen();

    // Events that are not input are ignored.
    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_Event& event);

    bool hasGamepadSupport = false;
    std::map<std::int64_t, int> fingerNumbers;  // by the system's id, which may be any number
};
