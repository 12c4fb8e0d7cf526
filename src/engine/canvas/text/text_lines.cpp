/*
 * Takes a tagged text apart into measured characters and groups them into lines. Reader strips the
 * tags while it decodes UTF-8, Parse collects and measures what it yields, and Break stores lines
 * as index ranges over those characters. Break can run again for another width without a new
 * Parse, but after a Parse the old lines stand until Break is called. Sprites are looked up during
 * parsing, so a later registration does not change characters that are already there.
 */
#include "engine/canvas/text/text_lines.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/canvas/text/font.h"

namespace {

constexpr float kLetterSpacing = 0.015f;
constexpr float kSpriteGap = 0.12f;  // keeps a neighbour's outline off a sprite
// Absorbs float rounding, so that a line given exactly its own width does not wrap.
constexpr float kWidthTolerance = 0.001f;

std::map<std::string, Sprite, std::less<>>& RegisteredSprites() {
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

// The value of a tag that starts with `opening`, without any quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) return std::nullopt;
    const std::string_view value = tag.substr(opening.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

Sprite FindSprite(std::string_view name) {
    const auto found = RegisteredSprites().find(name);
    if (found != RegisteredSprites().end()) return found->second;
    return Sprite::Exists(name) ? Sprite(name) : Sprite();
}

// Reads a tagged text from the front, one character at a time.
class Reader {
public:
    explicit Reader(std::string_view taggedText) : rest(taggedText) {}

    bool Next(TextLines::Character& character) {
        Sprite sprite;
        // A color tag yields no character, nor does a sprite tag whose picture is not found, so
        // reading goes on to the next thing to show.
        while (!sprite && TakeTag(sprite)) {
        }
        if (!sprite && rest.empty()) return false;
        bytes = {};
        character = {.code = sprite ? 0 : TakeCode(), .sprite = sprite, .color = color};
        return true;
    }

    // Those of the last character; none for a sprite.
    std::string_view bytes;

private:
    bool TakeTag(Sprite& sprite) {
        const std::size_t end = rest.starts_with('<') ? rest.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = rest.substr(1, end - 1);
        if (const auto colorName = ValueOf(tag, "color=")) {
            // Remembered even when the new color cannot be parsed, so that the matching end tag
            // restores the right one.
            outerColors.push_back(color);
            if (const std::optional<Color> parsed = Color::Parse(*colorName)) color = parsed;
        } else if (tag == "/color") {
            color = outerColors.empty() ? std::nullopt : outerColors.back();
            if (!outerColors.empty()) outerColors.pop_back();
        } else if (const auto spriteName = ValueOf(tag, "sprite name=")) {
            sprite = FindSprite(*spriteName);
        } else {
            // Nothing has been taken from the rest yet, so the bracket comes out as a plain
            // character.
            return false;
        }
        rest.remove_prefix(end + 1);
        return true;
    }

    // Decodes UTF-8: the leading ones of the first byte count the bytes.
    char32_t TakeCode() {
        const auto lead = static_cast<unsigned char>(rest.front());
        const int ones = std::countl_one(lead);
        bytes = rest.substr(0, static_cast<std::size_t>(std::clamp(ones, 1, 4)));
        rest.remove_prefix(bytes.size());
        // Keeps the payload bits of the first byte. For the bytes C3 A9, two leading ones leave 3,
        // and 3 * 64 + 41 gives 233.
        char32_t code = lead & (0x7FU >> ones);
        for (const char byte : bytes.substr(1)) code = (code << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
        return code;
    }

    std::string_view rest;
    std::optional<Color> color;
    std::vector<std::optional<Color>> outerColors;
};

}  // namespace

void TextLines::Parse(std::string_view taggedText) {
    characters.clear();
    Reader reader(taggedText);
    for (Character character; reader.Next(character);) {
        // Tabs and other control characters become spaces; a newline stays for Break to act on.
        if (!character.sprite && character.code < ' ' && character.code != '\n') character.code = ' ';
        characters.push_back(character);
    }
    Measure();
}

void TextLines::Measure() {
    Font& font = Font::Get();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Character& character = characters[i];
        const Vector2 picture = character.sprite.Size();
        character.width = character.sprite ? kSpriteHeight * picture.x / picture.y : font.Advance(character.code);
        if (i + 1 == characters.size()) break;
        const Character& next = characters[i + 1];
        character.gapAfter =
            character.sprite || next.sprite ? kSpriteGap : kLetterSpacing + font.Kerning(character.code, next.code);
    }
}

bool TextLines::Break(float maxWidth) {
    lines.clear();
    bool keptWordsWhole = true;
    std::size_t first = 0;      // of the line
    std::size_t wordStart = 0;  // after its last space
    float pen = 0.0f;
    for (std::size_t i = 0; i < characters.size();) {
        const Character& character = characters[i];
        // A line takes at least one character, however wide, or the loop would never move on.
        // Spaces may pass the edge, since AddLine cuts them off the end.
        const bool overflows = i > first && character.code != ' ' && pen + character.width > maxWidth + kWidthTolerance;
        if (character.code != '\n' && !overflows) {
            pen += character.width + character.gapAfter;
            ++i;
            if (character.code == ' ') wordStart = i;
            continue;
        }

        if (character.code == '\n') {
            // Steps over the newline, which belongs to no line.
            AddLine(first, i++);
        } else {
            keptWordsWhole = keptWordsWhole && wordStart > first;
            // Goes back to the start of the word. With a width of 3 and characters 1 wide without
            // gaps, "to be" overflows at b and breaks after the space, while "abcd" has no space
            // and is split before d.
            if (wordStart > first) i = wordStart;
            AddLine(first, i);
        }
        first = wordStart = i;
        pen = 0.0f;
    }
    // A text that ends in a newline gets an empty last line; an empty text gets no line.
    if (!characters.empty()) AddLine(first, characters.size());
    return keptWordsWhole;
}

void TextLines::AddLine(std::size_t first, std::size_t end) {
    while (end > first && characters[end - 1].code == ' ') --end;
    float width = 0.0f;
    for (std::size_t i = first; i < end; ++i)
        width += characters[i].width + (i + 1 < end ? characters[i].gapAfter : 0.0f);
    lines.push_back({first, end, width});
}

float TextLines::Width() const {
    float widest = 0.0f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

std::string TextLines::WithoutTags(std::string_view taggedText) {
    std::string plain;
    Reader reader(taggedText);
    // A sprite adds nothing, as its bytes are empty.
    for (Character character; reader.Next(character);) plain += reader.bytes;
    return plain;
}

void TextLines::RegisterSprite(std::string name, Sprite sprite) {
    RegisteredSprites()[std::move(name)] = sprite;
}
