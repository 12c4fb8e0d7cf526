#pragma once

#include "engine/canvas/graphics/image.h"
#include "ui/pages/ui_page.h"

namespace Corvane {

// The smallest page that keeps the contract: its background fades in and out. A pattern for new pages.
class UIExamplePage : public UIPage {
public:
    Ref<Image> backgroundImage;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // For its close button.
    void OnCloseButtonClicked();

private:
    Ref<RectTransform> pageRectTransform;
    Color defaultBackgroundColor;
};

}  // namespace Corvane
