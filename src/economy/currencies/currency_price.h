#pragma once

#include "economy/currencies/currency_type.h"

namespace Corvane {

// A price that is paid in bit by bit, as a building's is.
struct CurrencyPrice {
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    int currentFill = 0;  // what has been paid so far
    FIELDS(currencyType, price, currentFill)

    CurrencyType GetCurrencyType() const { return currencyType; }
    int Price() const { return price; }
};

}  // namespace Corvane
