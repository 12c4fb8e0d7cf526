#pragma once

#include "engine/canvas/controls/button.h"
#include "tween/tween_handle.h"
#include "ui/pages/ui_page.h"

namespace Corvane {

// The settings: a panel that slides up over the dimmed screen, as tall as the elements that are switched on.
class UISettings : public UIPage {
public:
    Ref<Image> backgroundImage;  // the dimmer; pressing it closes the page
    Ref<RectTransform> panelRectTransform;
    Ref<RectTransform> contentRectTransform;  // stretched over the panel, less its margins
    Ref<Button> closeButton;

    RectTransform& ContentRectTransform() const { return *contentRectTransform; }

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnCloseButtonClicked();

private:
    void RecalculatePanelSize() const;
    void Animate(Vector2 position, Ease::Type ease, float alpha, void (*report)(UIPage*));

    float defaultAlpha = 1.0f;
    TweenHandle slideCase;
    TweenHandle fadeCase;
};

// Makes the Button on its object open the settings.
class SettingsPanelButton : public Component {
public:
    Button& GetButton() const { return *GetComponent<Button>(); }

    void OnCreate() override;
};

}  // namespace Corvane
