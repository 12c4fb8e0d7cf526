/*
 * Pops the shared level caption in and out through static calls, which do nothing until an
 * instance exists. The displayed flag turns repeated calls into no-ops, so a pop is not restarted
 * by a second Show.
 */
#include "ui/widgets/ui_level_number_text.h"

#include <fmt/format.h>

namespace Corvane {

namespace {

constexpr float kOvershoot = 1.05f;
constexpr float kPopTime = 0.5f;  // seconds

}  // namespace

void UILevelNumberText::OnCreate() {
    instance = this;
    levelNumberText = GetComponent<Text>();
}

void UILevelNumberText::OnStart() {
    levelNumberText->SetText(fmt::format("LEVEL {0}", "X"));
}

void UILevelNumberText::Show(bool immediately) {
    if (!instance || isDisplayed) return;
    isDisplayed = true;
    levelNumberText->SetEnabled(true);
    instance->uIScalableObject.Show(kOvershoot, kPopTime, 0.0f, immediately);
}

void UILevelNumberText::Hide(bool immediately) {
    if (!instance || !isDisplayed) return;
    // Falls at once, while the label stays enabled until its shrinking is over.
    isDisplayed = false;
    const SimpleCallback disableLabel(levelNumberText, [] { levelNumberText->SetEnabled(false); });
    instance->uIScalableObject.Hide(kOvershoot, kPopTime, 0.0f, immediately, disableLabel);
}

}  // namespace Corvane
