#pragma once

#include "platform/controls/ui_gamepad_button.h"

// Hands the gamepad from the main menu's buttons to those of a dialog, for as long as that is up. Dialogs share the
// settings' group, as only one is ever open.
class GamepadHandover : public Component {
public:
    void OnEnable() override { Switch(Tag::MainMenu, Tag::Settings); }
    void OnDisable() override { Switch(Tag::Settings, Tag::MainMenu); }

private:
    using Tag = Corvane::UIGamepadButtonTag;

    static void Switch(Tag from, Tag to) {
        Corvane::UIGamepadButton::DisableTag(from);
        Corvane::UIGamepadButton::EnableTag(to);
    }
};
