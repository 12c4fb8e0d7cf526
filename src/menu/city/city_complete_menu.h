#pragma once

#include "engine/canvas/controls/button.h"
#include "ui/pages/ui_page.h"

namespace Corvane {
class UIMainMenu;
}

// The page that a finished city brings up over the main menu. Its one button leads to the next world.
class CityCompleteMenu : public Corvane::UIPage {
public:
    static inline Ref<CityCompleteMenu> Instance;  // the last one created

    Ref<Button> goToNixtCity_Btn;
    Ref<Object> panal;
    Ref<Corvane::UIMainMenu> MM;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnGotoNixtCity_BtnClicked();
    void ReachedDestination() {}

    void OnCreate() override { Instance = this; }

private:
    int count = 0;  // presses of the button
};
