/*
 * Fades a page's background in and out, and reports to UIController when each fade completes, so a
 * page counts as opened or closed only at the end of its animation.
 */
#include "ui/pages/ui_example_page.h"

#include "tween/cases/graphic_tween_cases.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

namespace {

constexpr float kFadeTime = 0.3f;  // seconds

}  // namespace

void UIExamplePage::Init() {
    pageRectTransform = RectOf(*this);
    // Read before the first show, which sets the alpha to zero and needs this colour as its goal.
    defaultBackgroundColor = backgroundImage->GetColor();
}

void UIExamplePage::PlayShowAnimation() {
    backgroundImage->SetColor(defaultBackgroundColor.WithAlpha(0.0f));
    const TweenHandle fade = DOColor(backgroundImage, defaultBackgroundColor, kFadeTime);
    fade.OnComplete({this, [this] { UIController::OnPageOpened(this); }});
}

void UIExamplePage::PlayHideAnimation() {
    DOFade(backgroundImage, 0.0f, kFadeTime).OnComplete({this, [this] { UIController::OnPageClosed(this); }});
}

void UIExamplePage::OnCloseButtonClicked() {
    UIController::HidePage<UIExamplePage>([] {});
}

}  // namespace Corvane
