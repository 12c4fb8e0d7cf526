#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/color.h"

// A tagged text taken apart into characters and broken into lines. All lengths are in ems, so it serves any font size.
class TextLines {
public:
    static constexpr float kLineHeight = 1.15f;
    static constexpr float kSpriteHeight = 1.05f;

    struct Character {
        char32_t code = 0;  // 0 for a sprite
        Sprite sprite;
        std::optional<Color> color;
        float width = 0.0f;
        float gapAfter = 0.0f;  // kerning and letter spacing towards the next one
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    void Parse(std::string_view taggedText);
    // False when a word had to be split to stay within the width.
    bool Break(float maxWidth);

    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Line>& Lines() const { return lines; }
    float Width() const;
    float Height() const { return static_cast<float>(lines.size()) * kLineHeight; }

    static std::string WithoutTags(std::string_view taggedText);
    static void RegisterSprite(std::string name, Sprite sprite);

private:
    void Measure();
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Character> characters;
    std::vector<Line> lines;
};
