/*
 * A plain value type of four floats whose arithmetic treats each channel alike, alpha included,
 * and does not clamp, so results can leave the range 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A colour with straight alpha; channels run from 0 to 1. `Color{}` is white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Color::Hex(0xFFC531)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // For 0xFFC531 the shifts 16, 8 and 0 pick out 0xFF, 0xC5 and 0x31, giving 1.0, about 0.77
        // and about 0.19. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // Reads "#RRGGBB", "#RRGGBBAA" or a name from assets/data/palette.json.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too; follow it with WithAlpha to change brightness alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Transparent black, unlike `Color{}`, so a fade towards it also darkens straight-alpha colours.
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
