/*
 * Moves a rectangle between two x positions, by a tween or at once; Show and Hide are one slide
 * with its ends swapped. Init must come first.
 */
#include "menu/ui_main_menu_button.h"

#include "tween/cases/rect_transform_tween_cases.h"

namespace Corvane {

void UIMainMenuButton::Init(float hiddenX) {
    rectXPosBehindOfTheScreen = hiddenX;
    savedRectPosX = rect->AnchoredPosition().x;
}

void UIMainMenuButton::Show(bool immediately) {
    Slide(rectXPosBehindOfTheScreen, savedRectPosX, showStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
    Slide(savedRectPosX, rectXPosBehindOfTheScreen, hideStoreAdButtonsCurve, immediately);
}

void UIMainMenuButton::Slide(float fromX, float toX, const AnimationCurve& curve, bool immediately) {
    // A call during a slide is dropped, not queued, even an immediate one: Hide right after an
    // animated Show leaves the button showing.
    if (showHideCase.IsActive()) return;
    const float y = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition({immediately ? toX : fromX, y});
    if (!immediately) showHideCase = DOAnchoredPosition(rect, Vector2(toX, y), showHideDuration).SetCurveEasing(curve);
}

}  // namespace Corvane
