#pragma once

#include "engine/scene/component.h"
#include "platform/controls/control.h"
#include "platform/controls/gamepad_data.h"
#include "tween/tween_handle.h"

class Button;
class Image;

namespace Corvane {

// The groups of buttons that listen to the gamepad. They are flags: combine them with |.
enum class UIGamepadButtonTag {
    None = 0,
    Settings = 1,
    MainMenu = 2,
    Weapons = 4,
    Characters = 8,
    Game = 16,
    Pause = 32,
    Complete = 64,
    CharacterSuggestion = 128,
    GameOver = 256,
    Store = 512,
};

constexpr UIGamepadButtonTag operator|(UIGamepadButtonTag a, UIGamepadButtonTag b) {
    return static_cast<UIGamepadButtonTag>(static_cast<int>(a) | static_cast<int>(b));
}

// Lets a gamepad button press the Button on the same object, and shows that gamepad button's icon beside it. It
// listens only while its group is active and it is in focus; pages switch the groups as they show and hide.
class UIGamepadButton : public Component {
public:
    GamepadButtonType buttonType = GamepadButtonType::A;
    UIGamepadButtonTag buttonTag = UIGamepadButtonTag::None;
    // The groups that a click switches off and on.
    UIGamepadButtonTag buttonsToDisable = UIGamepadButtonTag::None;
    UIGamepadButtonTag buttonsToEnable = UIGamepadButtonTag::None;
    bool isInFocus = true;
    Ref<Image> gamepadButtonIcon;

    static UIGamepadButtonTag ActiveButtonTags() { return activeButtonTags; }
    static void EnableTag(UIGamepadButtonTag tag);
    static void DisableTag(UIGamepadButtonTag tag);
    static void DisableAllTags();

    // The icon shows only with the focus and under gamepad input.
    void SetFocus(bool focus);

    // Makes the icon pulse, and lets it come to rest.
    void StartHighlight();
    void StopHighLight();

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnInputChanged(InputType input);
    void OnButtonClick();
    void Press();
    void Pulse();

    static inline UIGamepadButtonTag activeButtonTags = UIGamepadButtonTag::MainMenu;

    Ref<Button> button;
    bool isPressedByGamepad = false;  // during the click that the gamepad causes
    TweenHandle highlightScaleCase;
    TweenHandle returnCase;
    bool isHighlightActive = false;
};

}  // namespace Corvane
