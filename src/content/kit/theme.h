#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/color.h"

// The interface's colours and measures, on a canvas of 1080 x 1920.
namespace kit {

inline constexpr Color kInk = Color::Hex(0x1B1F3B);
inline constexpr Color kPanel = Color::Hex(0x2B3168);
inline constexpr Color kLightPanel = Color::Hex(0x3D4591);
inline constexpr Color kCream = Color::Hex(0xFFF6E0);
inline constexpr Color kGold = Color::Hex(0xFFC531);
inline constexpr Color kGreen = Color::Hex(0x5BD35B);
inline constexpr Color kBlue = Color::Hex(0x3FA9F5);
inline constexpr Color kRed = Color::Hex(0xF2545B);
inline constexpr Color kViolet = Color::Hex(0xA56BF2);
inline constexpr Color kSand = Color::Hex(0xF0C987);
inline constexpr Color kSky = Color::Hex(0x8ED8F8);
inline constexpr Color kGrey = Color::Hex(0xA9B4C2);
inline constexpr Color kMuted = Color::Hex(0xB4BCF5);         // second-rank text on a dark panel
inline constexpr Color kShade = Color::Hex(0x10143C, 0.86f);  // laid over the scene behind a dialog
inline constexpr Color kDialogPanel =
    Color::Hex(0x343B80);  // stands out from the shade, and cards still stand out from it

inline constexpr float kMainButtonHeight = 180.0f;
inline constexpr float kButtonHeight = 132.0f;
inline constexpr float kSmallestTarget = 96.0f;  // nothing tappable is smaller

// The colour of a button, a ribbon, a bar or a tile. Bars and tiles do not come in navy or cream.
enum class Tone { Green, Gold, Blue, Red, Violet, Grey, Navy, Cream };

// One of the pictures that come in every tone: Toned("tile", Tone::Blue) is ui/tile_blue.
Sprite Toned(std::string_view family, Tone tone);

}  // namespace kit
