#include "economy/currencies/currency_helper.h"

#include <fmt/format.h>

#include <utility>

namespace Corvane {
namespace {

// Rounds to `decimals` places, and leaves out the zeros at the end and a point with nothing after it.
std::string WithDecimals(float number, int decimals) {
    std::string text = fmt::format("{:.{}f}", number, decimals);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatMantissa(float mantissa) {
    if (mantissa >= 100.0f) return std::to_string(static_cast<int>(mantissa));
    return WithDecimals(mantissa, mantissa >= 10.0f ? 1 : 2);
}

}  // namespace

std::string CurrencyHelper::Format(int value) {
    if (value < 1000) return std::to_string(value);

    auto mantissa = static_cast<float>(value);
    int divisions = 0;
    for (; mantissa >= 1000.0f; ++divisions) mantissa /= 1000.0f;
    return FormatMantissa(mantissa).append(GetDigits(divisions));
}

std::string_view CurrencyHelper::GetDigits(int index) {
    return index >= 0 && std::cmp_less(index, DIGITS.size()) ? DIGITS[index] : "";
}

}  // namespace Corvane
