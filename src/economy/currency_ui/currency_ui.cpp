/*
 * Draws one balance panel and runs the fades with which it comes and goes. Two tween handles carry
 * its state: one holds the current fade or the collapse that follows it, the other a pending
 * delayed Hide, and each is stopped on its own. Init has to run before the showing, hiding and
 * redrawing, because it sets the currency and the components they use.
 */
#include "economy/currency_ui/currency_ui.h"

#include "economy/currencies/currency_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/text/text.h"
#include "tween/cases/ui_tween_cases.h"
#include "tween/tween.h"

namespace Corvane {
namespace {

constexpr float kFadeTime = 0.3f;      // seconds
constexpr float kCollapseTime = 0.3f;  // seconds

}  // namespace

RectTransform& CurrencyUI::GetRectTransform() const {
    return RectOf(*this);
}

void CurrencyUI::Init(Currency& shown) {
    currency = &shown;
    canvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
    layoutElement = GetObject().GetOrAddComponent<LayoutElement>();
    canvasGroup->SetAlpha(0.0f);
    layoutElement->SetPreferredHeight(CurrencyUIHelper::PANEL_HEIGHT);
    icon->SetSprite(shown.Icon());
    Redraw();
}

void CurrencyUI::Redraw() {
    SetAmount(currency->Amount());
}

void CurrencyUI::SetAmount(int amount) {
    const std::string formatted = CurrencyHelper::Format(amount);
    text->SetText(formatted);
    // The first character is not counted: "12.3K" has five, so the size is asked for with 4.
    GetRectTransform().SetSizeDelta(CurrencyUIHelper::GetPanelSize(static_cast<int>(formatted.size()) - 1));
}

void CurrencyUI::Show() {
    TakeRoom();
    fadeTweenCase = DOFade(canvasGroup, 1.0f, kFadeTime);
}

void CurrencyUI::ShowImmediately() {
    TakeRoom();
    canvasGroup->SetAlpha(1.0f);
}

void CurrencyUI::TakeRoom() {
    // A collapse left running would go on shrinking the height and then switch the panel off
    // again.
    Clear();
    layoutElement->SetPreferredHeight(CurrencyUIHelper::PANEL_HEIGHT);
    SetActive(true);
}

void CurrencyUI::Hide() {
    Clear();
    fadeTweenCase = DOFade(canvasGroup, 0.0f, kFadeTime).OnComplete({this, &CurrencyUI::Collapse});
}

void CurrencyUI::Collapse() {
    // The same handle now holds the collapse, so Clear can stop this second stage too. The object
    // stays active, and IsVisible true, until the height has reached 0.
    fadeTweenCase = DOPreferredHeight(layoutElement, 0.0f, kCollapseTime);
    fadeTweenCase.OnComplete({this, [this] { SetActive(false); }});
}

void CurrencyUI::DisableAfter(float seconds, SimpleCallback onDisable) {
    KillDisable();
    const auto disable = [this, onDisable = std::move(onDisable)] {
        // Hide only starts the fade, so onDisable runs while the panel can still be seen.
        Hide();
        onDisable();
    };
    disableTweenCase = Tween::DelayedCall(seconds, {this, disable});
}

void CurrencyUI::ResetDisable() {
    disableTweenCase.Reset();
}

void CurrencyUI::KillDisable() {
    KillActive(disableTweenCase);
}

void CurrencyUI::Clear() {
    KillActive(fadeTweenCase);
}

}  // namespace Corvane
