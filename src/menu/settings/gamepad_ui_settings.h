#pragma once

#include <typeindex>
#include <vector>

#include "menu/settings/settings_button_base.h"
#include "menu/settings/ui_settings.h"

namespace Corvane {

// Drives the settings page on the same object with a gamepad: up and down move between rows, left and right within
// one, A presses and B closes.
class GamepadUISettings : public Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // One stop on the way down the page. A lone element is a row of one.
    class GamepadGroupButtons {
    public:
        explicit GamepadGroupButtons(std::vector<Ref<SettingsButtonBase>> elements) : buttons(std::move(elements)) {}

        void Select();
        void Deselect();
        void OnLeftButtonPressed() { MoveTo(buttonIndex - 1); }
        void OnRightButtonPressed() { MoveTo(buttonIndex + 1); }
        void OnClick() { buttons[buttonIndex]->OnClick(); }

    private:
        void MoveTo(int index);

        std::vector<Ref<SettingsButtonBase>> buttons;  // never empty
        int buttonIndex = 0;
    };

    void OnPageOpened(UIPage* page, std::type_index pageType);
    void OnPageClosed(UIPage* page, std::type_index pageType);
    void MoveTo(int row);

    Ref<UISettings> settingsUI;
    std::vector<GamepadGroupButtons> gamepadButtons;
    int selectedButtonId = 0;
};

}  // namespace Corvane
