/*
 * Reads colour text: a leading '#' means hex digits, and anything else is looked up as a name in
 * the palette.
 */
#include "engine/scene/color.h"

#include <charconv>

#include "engine/storage/assets.h"

namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is not a hex digit, as in "#12G456".
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Color::Hex(value);
    // The last two digits are alpha: "#FFC53180" gives 0xFFC531 and 128/255.
    return Color::Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text);
    const auto& palette = Assets::Load<std::map<std::string, std::string>>("data/palette");
    const auto entry = palette.find(std::string(text));
    // Palette entries must be hex; one name cannot refer to another.
    return entry == palette.end() ? std::nullopt : ParseHex(entry->second);
}
