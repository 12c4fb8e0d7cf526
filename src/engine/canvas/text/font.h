#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text/kerning_table.h"
#include "engine/scene/maths.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// The game's one typeface: the measures and the outlines of its glyphs. All lengths are in ems, from the point on the
// baseline where a glyph starts, with y up.
class Font {
public:
    struct Segment {
        Vector2 from;
        Vector2 to;
    };

    // Loaded on first use; a missing or unreadable file is a FatalError.
    static Font& Get();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float CapHeight() const { return capHeight; }
    float Advance(char32_t code) { return Find(code).advance; }
    float Kerning(char32_t left, char32_t right);
    // Closed contours of straight pieces; none for a space.
    std::vector<Segment> Outline(char32_t code);

private:
    struct Glyph {
        unsigned index = 0;
        float advance = 0.0f;
    };

    Font();
    const Glyph& Find(char32_t code);

    std::string file;  // FreeType reads from it for as long as the face lives
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    float emsPerUnit = 0.0f;
    float capHeight = 0.0f;
    KerningTable kerning;
    std::unordered_map<char32_t, Glyph> glyphs;
};
