/*
 * Ties a text and an icon to one currency and redraws the amount whenever that currency reports a
 * change. The first Init looks the currency up, draws it and subscribes, and later calls return at
 * once. Activate and Disable only add and remove the subscription, so Redraw still shows the
 * current balance while the label is not following it.
 */
#include "economy/currency_ui/currency_ui_panel_simple.h"

#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"

namespace Corvane {

std::string CurrencyUIPanelSimple::GetText() const {
    return text->GetText();
}

void CurrencyUIPanelSimple::SetText(std::string_view value) {
    text->SetText(value);
}

Sprite CurrencyUIPanelSimple::Icon() const {
    return icon->GetSprite();
}

void CurrencyUIPanelSimple::SetIcon(Sprite sprite) {
    icon->SetSprite(sprite);
}

RectTransform& CurrencyUIPanelSimple::GetRectTransform() const {
    return RectOf(*this);
}

void CurrencyUIPanelSimple::Init() {
    if (isInitialized) return;
    currency = &CurrencyController::GetCurrency(currencyType);
    SetIcon(currency->Icon());
    isInitialized = true;
    Redraw();
    Activate();
}

void CurrencyUIPanelSimple::Init(CurrencyType type) {
    // Disable has to run while currency still points to the old one, or that subscription would
    // stay. The exchange also clears the flag, without which the Init below would return early and
    // keep the old currency.
    if (std::exchange(isInitialized, false)) Disable();
    currencyType = type;
    Init();
}

void CurrencyUIPanelSimple::Redraw() {
    // Before Init there is no currency, and the text stays as it is.
    if (currency) SetAmount(currency->Amount(), useFormattedAmount);
}

void CurrencyUIPanelSimple::SetAmount(int amount, bool format) {
    SetText(format ? CurrencyHelper::Format(amount) : std::to_string(amount));
}

void CurrencyUIPanelSimple::Activate() {
    if (!updateOnChange || !currency) return;
    Disable();  // one subscription, however often it is activated
    currency->OnCurrencyChanged.Add(this, &CurrencyUIPanelSimple::OnCurrencyAmountChanged);
}

void CurrencyUIPanelSimple::Disable() {
    if (currency) currency->OnCurrencyChanged.RemoveAll(this);
}

void CurrencyUIPanelSimple::OnCurrencyAmountChanged(Currency& /*changed*/, int /*difference*/) {
    Redraw();
}

}  // namespace Corvane
