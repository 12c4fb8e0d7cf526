#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/canvas/controls/button.h"

class LockbarNotify;

// Highlights one button of a row by making it wider and giving it a background. Each button's first child is its icon.
class ButtonAnimationController : public Component {
public:
    static inline Ref<ButtonAnimationController> instance;  // the last one created

    std::vector<Ref<Button>> buttons;
    float expandedWidth = 300.0f;
    float normalWidth = 200.0f;
    Sprite selectedImage;
    Color transparentColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color visibleColor{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<Button> selectedButton;
    Ref<LockbarNotify> lockbar;
    Ref<Transform> AbilityContainer;

    // For the ability and the equipment button, which show a toast while they are locked.
    void upgeadeButton();
    void equipmentClick();

    void OnButtonClick(Button* button);
    void SetButtonState(const Button* active);
    void ShowLockBarNotify(std::string_view message);

    void OnCreate() override;

private:
    std::map<const Button*, Vector2> originalIconPositions;
};
