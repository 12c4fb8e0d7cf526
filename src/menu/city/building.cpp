#include "menu/city/building.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "economy/currencies/currency_controller.h"

using namespace Corvane;

namespace {

bool IsKnown(const CurrencyPrice& price) {
    const auto currencies = CurrencyController::Currencies();
    return std::ranges::find(currencies, price.currencyType, &Currency::GetCurrencyType) != currencies.end();
}

}  // namespace

// A saved price in a currency that the game lacks comes from a damaged save, and could never be paid.
void Building::Initialise() {
    save = SaveController::GetSaveObject<BuildingSave>("Building" + _name);
    if (save->CurrencyPrices.empty() || !std::ranges::all_of(save->CurrencyPrices, IsKnown)) {
        save->CurrencyPrices = CurrencyPrices;
    }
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
