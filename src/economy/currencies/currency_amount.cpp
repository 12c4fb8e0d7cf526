/*
 * Lets a price or reward act on the player's balance by passing its type and amount to
 * CurrencyController, which throws for a currency that the database lacks.
 */
#include "economy/currencies/currency_amount.h"

#include <fmt/format.h>

#include "economy/currencies/currency_controller.h"
#include "economy/currencies/currency_helper.h"

namespace Corvane {

Currency& CurrencyAmount::GetCurrency() const {
    return CurrencyController::GetCurrency(currencyType);
}

std::string CurrencyAmount::FormattedPrice() const {
    return CurrencyHelper::Format(amount);
}

// Gives <sprite name=Coins>250 for 250 coins. The amount is written in full, unlike in
// FormattedPrice.
std::string CurrencyAmount::GetTextWithIcon() const {
    return fmt::format(TEXT_FORMAT, EnumName(currencyType), amount);
}

bool CurrencyAmount::EnoughMoneyOnBalance() const {
    return CurrencyController::HasAmount(currencyType, amount);
}

// Does not check the balance; call EnoughMoneyOnBalance first.
void CurrencyAmount::SubstractFromBalance() const {
    CurrencyController::Substract(currencyType, amount);
}

void CurrencyAmount::AddToBalance() const {
    CurrencyController::Add(currencyType, amount);
}

}  // namespace Corvane
