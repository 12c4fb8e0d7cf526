#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Corvane {

// Writes amounts short enough for a counter.
class CurrencyHelper {
public:
    static constexpr std::array<std::string_view, 6> DIGITS{"", "K", "M", "B", "T", "Qa"};

    // From 1000 up, at most three figures and a suffix: 999, 1.05K, 12.3K, 123K, 1.5M.
    static std::string Format(int value);
    // The suffix for a power of 1000; empty outside the table.
    static std::string_view GetDigits(int index);
};

}  // namespace Corvane
