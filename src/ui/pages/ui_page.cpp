/*
 * Looks up a page's components and switches its canvas together with the displayed flag.
 * CacheComponents has to run first, since both switches dereference the canvas.
 */
#include "ui/pages/ui_page.h"

namespace Corvane {

void UIPage::CacheComponents() {
    defaultName = ObjectName();
    canvas = GetComponent<Canvas>();
    graphicRaycaster = GetComponent<GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    canvas->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    canvas->SetEnabled(false);
}

}  // namespace Corvane
