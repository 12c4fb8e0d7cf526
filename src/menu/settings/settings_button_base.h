#pragma once

#include "engine/canvas/controls/button.h"

namespace Corvane {

// One element of the settings page. Its object also carries a Button.
class SettingsButtonBase : public Component {
public:
    RectTransform& GetRectTransform() const { return RectOf(*this); }
    Button& GetButton() const { return *button; }
    // Whether the gamepad is on it.
    bool IsSelected() const { return isSelected; }

    virtual void Init() = 0;
    virtual void OnClick() = 0;
    virtual void Select() { isSelected = true; }
    virtual void Deselect() { isSelected = false; }

    void OnCreate() override;

private:
    Ref<Button> button;
    bool isSelected = false;
};

// A row of the settings page, whose children are elements.
class SettingsElementsGroup : public Component {
public:
    // Whether any child is active itself.
    bool IsGroupActive() const;
};

}  // namespace Corvane
