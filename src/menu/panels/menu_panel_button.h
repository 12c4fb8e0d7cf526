#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "tween/tween_handle.h"

namespace Corvane {
class UIGamepadButton;
}

namespace Corvane::Brakkan {

// A tab button, which leaves the main menu for another page. It changes colour and bobs while something can be done
// there.
class MenuPanelButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> tabImage;
    Color defaultColor;
    Color notificationColor;
    Color disabledColor;
    Ref<Object> notificationObject;

    Button* GetButton() const { return button; }
    RectTransform* GetRectTransform() const { return rectTransform; }
    UIGamepadButton* GetGamepadButton() const { return gamepadButton; }

    virtual void Init();
    // One that is not active is destroyed when the main menu is set up.
    virtual bool IsActive() { return true; }
    virtual bool IsHighlightRequired() = 0;
    virtual void OnButtonClicked() = 0;

    void OnWindowOpened();
    void OnWindowClosed();
    void Disable();
    void Activate();

protected:
    // What every kind's click does: hides the main menu, lets `showPage` show the next one, and plays the click.
    static void LeaveMainMenu(SimpleCallback showPage);

private:
    void StartBobbing();

    TweenHandle movementTweenCase;
    Vector2 defaultAnchoredPosition{0.0f};
    Ref<RectTransform> rectTransform;
    Ref<UIGamepadButton> gamepadButton;
    Ref<CanvasGroup> canvasGroup;
    bool isActive = false;
};

}  // namespace Corvane::Brakkan
