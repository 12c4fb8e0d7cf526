/*
 * Keeps a map from currency type to panel and updates it as balances change. Init registers the
 * placed panels, adds pooled ones for other currencies worth showing, and then subscribes
 * RedrawCurrency to the balance changes. That method redraws the panel it finds, or asks
 * ActivateCurrency for one, and starts or cancels the delayed hide. A hidden panel keeps its map
 * entry, which AddPooledPanel removes when the pool hands the same panel out again.
 */
#include "economy/currency_ui/currency_ui_controller.h"

#include "economy/currencies/currency_controller.h"

namespace Corvane {

void CurrencyUIController::Init(std::span<Currency> currencies) {
    panelPool = std::make_unique<PoolGeneric<CurrencyUI>>(panelObject);
    activePanelsUI.clear();

    // Placed panels are registered first, so that FindPanel in the next loop finds them and no
    // pooled panel doubles them.
    for (const StaticCurrencyUI& placed : staticPanels) {
        Register(*placed.CurrencyPanel, CurrencyController::GetCurrency(placed.CurrencyType));
    }
    for (Currency& currency : currencies) {
        const bool isWorthShowing = currency.Data().DisplayAlways() || currency.Amount() > 0;
        if (isWorthShowing && !FindPanel(currency.GetCurrencyType())) AddPooledPanel(currency);
    }
    CurrencyController::SubscribeGlobalCallback({this, &CurrencyUIController::RedrawCurrency});
}

void CurrencyUIController::RedrawCurrency(Currency& currency, int /*difference*/) {
    const CurrencyType type = currency.GetCurrencyType();
    CurrencyUI* panel = FindPanel(type);
    if (!panel) {
        ActivateCurrency(type);
        return;
    }

    panel->Redraw();
    // If the balance falls to 0 and 2 coins come in within the five seconds, the pending hide is
    // cancelled here.
    if (currency.Amount() != 0) {
        panel->KillDisable();
    } else if (!currency.Data().DisplayAlways()) {
        // The panel hides itself first. The callback then puts the type in currenciesToHide, after
        // which ActivateCurrency adds no new panel for it.
        panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, {this, [this, type] { DisableCurrency(type); }});
    }
}

CurrencyUI* CurrencyUIController::ActivateCurrency(CurrencyType type) {
    Currency& currency = CurrencyController::GetCurrency(type);
    CurrencyUI* panel = FindPanel(type);
    if (!panel) return currenciesToHide.contains(type) ? nullptr : &AddPooledPanel(currency);

    panel->Redraw();
    // A currency that is always displayed is never hidden by DisableCurrency, so its panel needs
    // no showing again.
    if (!currency.Data().DisplayAlways()) {
        panel->KillDisable();
        panel->ShowImmediately();
    }
    return panel;
}

CurrencyUI* CurrencyUIController::GetCurrencyUI(CurrencyType type) {
    CurrencyUI* panel = FindPanel(type);
    return panel ? panel : ActivateCurrency(type);
}

void CurrencyUIController::ActivateAllExistingCurrencies() {
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.Amount() > 0) ActivateCurrency(currency.GetCurrencyType());
    }
}

void CurrencyUIController::DisableCurrency(CurrencyType type) {
    currenciesToHide.insert(type);
    CurrencyUI* panel = FindPanel(type);
    if (panel && !panel->GetCurrency()->Data().DisplayAlways()) panel->Hide();
}

void CurrencyUIController::OnDestroy() {
    CurrencyController::UnsubscribeGlobalCallback({this, &CurrencyUIController::RedrawCurrency});
    // The pool is null if Init never ran.
    if (panelPool) PoolManager::DestroyPool(panelPool.get());
}

CurrencyUI* CurrencyUIController::FindPanel(CurrencyType type) const {
    const auto found = activePanelsUI.find(type);
    return found == activePanelsUI.end() ? nullptr : found->second.Get();
}

CurrencyUI& CurrencyUIController::AddPooledPanel(Currency& currency) {
    const Ref<CurrencyUI> panel = panelPool->GetPooledComponent();
    // A hidden panel counts as free, so this one may still stand for another currency.
    panel->KillDisable();
    // Without this, the reused panel would be found under its old currency as well as the new one.
    std::erase_if(activePanelsUI, [&](const auto& entry) { return entry.second.Get() == panel.Get(); });

    Transform& transform = panel->GetTransform();
    transform.SetParent(parentTrasnform, false);
    transform.SetLocalPose(kZero, kNoRotation, kOne);
    transform.SetAsLastSibling();
    Register(*panel, currency);
    return *panel;
}

void CurrencyUIController::Register(CurrencyUI& panel, Currency& currency) {
    // Init comes before Show, which needs the components that Init fetches and fades in from the
    // alpha of 0 it sets.
    panel.Init(currency);
    panel.Show();
    activePanelsUI[currency.GetCurrencyType()] = panel;
}

}  // namespace Corvane
