#pragma once

#include <map>
#include <set>
#include <span>

#include "core/pools/pool.h"
#include "economy/currency_ui/currency_ui.h"

namespace Corvane {

// A strip of balance panels that manages itself: a currency gets one when the player has some of it, and loses it a
// few seconds after it has run out.
class CurrencyUIController : public Component {
public:
    // A panel that is placed by hand.
    struct StaticCurrencyUI {
        Corvane::CurrencyType CurrencyType;
        Ref<CurrencyUI> CurrencyPanel;
    };

    static constexpr float DISALBE_PANEL_IN_SECONDS = 5.0f;

    std::vector<StaticCurrencyUI> staticPanels;
    ObjectTemplate panelObject;      // for the other panels; its root has a CurrencyUI
    Ref<Transform> parentTrasnform;  // where those go

    Transform* PanelsParent() const { return parentTrasnform; }

    void Init(std::span<Currency> currencies);
    void RedrawCurrency(Currency& currency, int difference);

    // These two give null for a currency that was disabled and has no panel.
    CurrencyUI* ActivateCurrency(CurrencyType type);
    CurrencyUI* GetCurrencyUI(CurrencyType type);
    void ActivateAllExistingCurrencies();
    void DisableCurrency(CurrencyType type);

    void OnDestroy() override;

private:
    CurrencyUI* FindPanel(CurrencyType type) const;
    CurrencyUI& AddPooledPanel(Currency& currency);
    void Register(CurrencyUI& panel, Currency& currency);

    std::unique_ptr<PoolGeneric<CurrencyUI>> panelPool;
    std::map<CurrencyType, Ref<CurrencyUI>> activePanelsUI;
    std::set<CurrencyType> currenciesToHide;
};

}  // namespace Corvane
