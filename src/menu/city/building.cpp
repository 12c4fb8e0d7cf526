#include "menu/city/building.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_controller.h"
#include "economy/currencies/currency_controller.h"

using namespace Corvane;

namespace {

bool IsSameCurrency(const CurrencyPrice& saved, const CurrencyPrice& own) {
    return saved.currencyType == own.currencyType;
}

}  // namespace

// The prices that a building was first saved with hold, so that a new price list does not change one half paid. But a
// saved list in other currencies than the building's own, or a saved price above its own, comes from a damaged or
// edited save and could make the city impossible; so could a fill or a time outside their range.
void Building::Initialise() {
    save = SaveController::GetSaveObject<BuildingSave>("Building" + _name);
    if (!std::ranges::equal(save->CurrencyPrices, CurrencyPrices, IsSameCurrency)) {
        save->CurrencyPrices = CurrencyPrices;
    }
    for (std::size_t i = 0; i < CurrencyPrices.size(); ++i) {
        CurrencyPrice& saved = save->CurrencyPrices[i];
        saved.price = std::clamp(saved.price, 0, std::max(CurrencyPrices[i].price, 0));
        saved.currentFill = std::clamp(saved.currentFill, 0, saved.price);
    }
    const float timer = save->currentFillTimer;
    save->currentFillTimer = std::isnan(timer) ? 0.0f : std::clamp(timer, 0.0f, std::max(fillTime, 0.0f));
}

bool Building::IsPlayerHasRecurce() const {
    const auto isHeld = [](const CurrencyPrice& price) { return CurrencyController::HasAmount(price.currencyType, 1); };
    return std::ranges::any_of(save->CurrencyPrices, isHeld);
}

float Building::Progress() const {
    return Clamp01(save->currentFillTimer / fillTime);
}

bool Building::Fill(float deltaTime) {
    save->currentFillTimer += deltaTime;

    bool hasPaid = false;
    for (CurrencyPrice& price : save->CurrencyPrices) {
        const int due = static_cast<int>(Progress() * static_cast<float>(price.price)) - price.currentFill;
        if (due <= 0 || !CurrencyController::HasAmount(price.currencyType, 1)) continue;

        const int payment = CurrencyController::HasAmount(price.currencyType, due) ? due : 1;
        price.currentFill += payment;
        CurrencyController::Substract(price.currencyType, payment);
        hasPaid = true;
    }
    return hasPaid;
}

bool Building::IsFilled() const {
    const auto isPaid = [](const CurrencyPrice& price) { return price.currentFill >= price.price; };
    return save->currentFillTimer >= fillTime && std::ranges::all_of(save->CurrencyPrices, isPaid);
}
