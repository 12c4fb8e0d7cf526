/*
 * Shortens a balance for display, so that 1050 reads 1.05K.
 */
#include "economy/currencies/currency.h"

#include "economy/currencies/currency_helper.h"

namespace Corvane {

std::string Currency::AmountFormatted() const {
    return CurrencyHelper::Format(Amount());
}

}  // namespace Corvane
