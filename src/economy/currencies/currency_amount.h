#pragma once

#include <string>
#include <string_view>

#include "economy/currencies/currency_type.h"

namespace Corvane {

class Currency;

// A price or a reward in one currency: {"currencyType": "Coins", "amount": 250}.
class CurrencyAmount {
public:
    static constexpr std::string_view TEXT_FORMAT = "<sprite name={0}>{1}";

    CurrencyAmount() = default;
    CurrencyAmount(CurrencyType type, int value) : currencyType(type), amount(value) {}

    CurrencyType GetCurrencyType() const { return currencyType; }
    int Amount() const { return amount; }
    Currency& GetCurrency() const;

    std::string FormattedPrice() const;
    // For a label: the currency's icon, then the amount.
    std::string GetTextWithIcon() const;

    bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance() const;
    void AddToBalance() const;

    FIELDS(currencyType, amount)

private:
    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;
};

}  // namespace Corvane
