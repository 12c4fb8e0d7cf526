/*
 * Reads the typeface through FreeType and gives out advances, kerning and outlines in ems. Glyphs
 * are loaded unscaled, in font units, and multiplied by emsPerUnit, which therefore has to be set
 * before the first Outline or Find. Outline has FreeType call the four On functions, which collect
 * straight pieces in a Pen. Loading a character overwrites the face's single glyph slot, so its
 * values are copied out before the next load.
 */
#include "engine/canvas/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <utility>

#include "engine/scene/errors.h"
#include "engine/storage/assets.h"

namespace {

constexpr const char* kFontFile = "fonts/LeagueSpartan-Bold.otf";
constexpr int kPiecesPerCurve = 10;

// Follows FreeType's drawing commands and turns the curves into straight pieces.
struct Pen {
    Vector2 Scaled(const FT_Vector* point) const { return Vector2(point->x, point->y) * scale; }

    // The exchange moves the pen on and yields its old position, so each piece starts exactly
    // where the last one ended.
    void LineTo(Vector2 to) { segments.push_back({std::exchange(position, to), to}); }

    void CurveTo(Vector2 first, Vector2 second, Vector2 to) {
        const Vector2 from = position;
        for (int piece = 1; piece < kPiecesPerCurve; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerCurve;
            const float u = 1.0f - t;
            LineTo(from * (u * u * u) + first * (3.0f * u * u * t) + second * (3.0f * u * t * t) + to * (t * t * t));
        }
        // The last piece goes to the given point itself and not to a computed one, so rounding
        // cannot leave a gap in the contour.
        LineTo(to);
    }

    float scale;
    Vector2 position{0.0f};
    std::vector<Font::Segment> segments;
};

int OnMove(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.position = pen.Scaled(to);
    // Any other value would make FT_Outline_Decompose stop.
    return 0;
}

int OnLine(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.LineTo(pen.Scaled(to));
    return 0;
}

int OnQuadratic(const FT_Vector* control, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    const Vector2 end = pen.Scaled(to);
    // The same curve as a cubic has its control points two thirds of the way from each end to the
    // single one. For 0, 30 and 60 along a line they are 20 and 40.
    pen.CurveTo(Lerp(pen.position, pen.Scaled(control), 2.0f / 3.0f), Lerp(end, pen.Scaled(control), 2.0f / 3.0f), end);
    return 0;
}

int OnCubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.CurveTo(pen.Scaled(first), pen.Scaled(second), pen.Scaled(to));
    return 0;
}

KerningTable ReadKerning(FT_Face face) {
    FT_ULong length = 0;
    // Without a buffer the call only reports the table's length. A font that has no such table
    // gets an empty KerningTable.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length);
    return KerningTable(std::move(table));
}

}  // namespace

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : file(Assets::ReadFile(kFontFile)) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(library);
        throw FatalError(std::string(kFontFile) + " cannot be read as a font.");
    }
    emsPerUnit = 1.0f / static_cast<float>(face->units_per_EM);
    kerning = ReadKerning(face);
    // The top of the H is the cap height. Looking at `to` is enough, as in a closed contour every
    // point ends some segment.
    for (const Segment& segment : Outline('H')) capHeight = std::max(capHeight, segment.to.y);
}

Font::~Font() {
    // This frees the face along with the library, and it runs before the members are destroyed, so
    // `file` is still there.
    FT_Done_FreeType(library);
}

float Font::Kerning(char32_t left, char32_t right) {
    // The table is keyed by glyph index, not by character code.
    return static_cast<float>(kerning.Between(Find(left).index, Find(right).index)) * emsPerUnit;
}

std::vector<Font::Segment> Font::Outline(char32_t code) {
    static constexpr FT_Outline_Funcs kCommands{OnMove, OnLine, OnQuadratic, OnCubic, 0, 0};
    Pen pen{emsPerUnit};
    // A character that fails to load gives an empty outline, just as a space does.
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) FT_Outline_Decompose(&face->glyph->outline, &kCommands, &pen);
    return std::move(pen.segments);
}

const Font::Glyph& Font::Find(char32_t code) {
    // The entry is made before loading, so a character that fails stays at zero and is not tried
    // again.
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (isNew && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = {face->glyph->glyph_index, static_cast<float>(face->glyph->advance.x) * emsPerUnit};
    }
    return entry->second;
}
