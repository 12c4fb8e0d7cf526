#include "core/utilities/string_hash.h"

#include <array>
#include <bit>

namespace {

// Takes the first character off a UTF-8 text. A byte that starts no whole character stands for itself.
std::uint32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return lead;
    }
    std::uint32_t codePoint = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        codePoint = (codePoint << 6U) | (static_cast<unsigned char>(text[i]) & 0x3FU);
    }
    text.remove_prefix(length);
    return codePoint;
}

}  // namespace

std::int32_t StringHash(std::string_view text) {
    std::array<std::uint32_t, 2> halves{5381, 5381};  // of the units at even and at odd positions
    std::size_t position = 0;
    const auto mix = [&](std::uint32_t unit) {
        std::uint32_t& half = halves[position++ % 2];
        half = (half * 33U) ^ unit;
    };

    while (!text.empty() && text.front() != '\0') {
        const std::uint32_t codePoint = TakeCodePoint(text);
        if (codePoint < 0x10000U) {
            mix(codePoint);
        } else {
            mix(0xD800U + ((codePoint - 0x10000U) >> 10U));
            mix(0xDC00U + (codePoint & 0x3FFU));
        }
    }
    return static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941U);
}
