/*
 * Turns a tagged string into glyph and sprite quads for a canvas mesh. The text is parsed when its
 * characters are first needed after a change, broken into lines for a font size, and drawn in
 * layers of ink, faces and pictures. The broken lines are shared, mutable state that sizing,
 * measuring and drawing each overwrite, so code that reads them must first break them for the size
 * it works with. Lengths from the lines are in ems and become canvas units when multiplied by that
 * size.
 */
#include "engine/canvas/text/text.h"

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/glyph_atlas.h"

namespace {

using PaintKind = CanvasMesh::Paint::Kind;

constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kShrinkStep = 0.96f;

// The outline is a share of the em, but small text gets more, so that it is about as thick as the lines of an icon.
constexpr float kOutlineShare = 0.085f;
constexpr float kLargestOutlineShare = 0.13f;
constexpr float kThinnestOutline = 4.0f;  // canvas units

// In ems.
constexpr float kSoftEdge = 0.05f;     // room around a glyph for its smoothed edge
constexpr float kSpareLeading = 0.2f;  // of the height of the lines, which may stick out of the rectangle

void AddGlyph(CanvasMesh& mesh, char32_t code, const CanvasMesh::Paint& paint, Vector2 pen, float size, Color color) {
    const GlyphAtlas::Entry& glyph = GlyphAtlas::Get().Find(code);
    // A space needs no quad; the caller still moves the pen past it.
    if (glyph.shape.width <= 0.0f) return;
    const float margin = paint.outlineWidth + kSoftEdge;
    const Vector2 lip(0.0f, paint.kind == PaintKind::GlyphOutlineWithLip ? GlyphAtlas::kLip : 0.0f);
    // The same area gives both the quad and its part of the atlas, so widening it for outline and
    // lip does not shift or stretch the glyph.
    const Rect area = Rect::FromCorners(glyph.shape.Min() - margin - lip, glyph.shape.Max() + margin);
    mesh.Use(paint);
    mesh.AddRect(Rect::FromCorners(pen + area.Min() * size, pen + area.Max() * size), glyph.Uv(area), color);
}

void AddSprite(CanvasMesh& mesh, const TextLines::Character& character, Vector2 pen, float size) {
    const Vector2 drawn = Vector2(character.width, TextLines::kSpriteHeight) * size;
    mesh.Use({.sprite = character.sprite, .magnification = drawn.y / character.sprite.Size().y, .keepsOwnColor = true});
    // Centres the picture on the capitals: if these are 0.7 em high, at size 100 it starts (70 -
    // 105) / 2 = -17.5 from the baseline.
    mesh.AddRect({pen.x, pen.y + (Font::Get().CapHeight() * size - drawn.y) * 0.5f, drawn.x, drawn.y});
}

}  // namespace

Text::Text(std::string_view content, float size) : text(content), fontSize(size) {
    raycastTarget = false;
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // Parsing waits until Lines() is next called; until then the old characters stay.
    isParsed = false;
    MarkMeshDirty();
    MarkLayoutDirty();
}

std::string Text::PlainText() const {
    return TextLines::WithoutTags(text);
}

// Leaves the lines broken for the size that it returns.
float Text::FittedFontSize() const {
    float size = fontSize;
    // BreakLines stands first so that it also runs for the last size tried, and when shrinking is
    // off. From 36 the sizes go 34.56, 33.18 and so on, ending exactly at minFontSize.
    while (!BreakLines(size) && minFontSize > 0.0f && size > minFontSize) {
        size = std::max(size * kShrinkStep, minFontSize);
    }
    return size;
}

float Text::PreferredSize(Axis axis) const {
    if (axis == kVertical) {
        BreakLines(fontSize);
        return lines.Height() * fontSize;
    }
    Lines().Break(kUnlimited);
    // An empty text has no lines and takes no width, not even that of an outline.
    return lines.Lines().empty() ? 0.0f : (lines.Width() + 2.0f * OutlineWidth(fontSize)) * fontSize;
}

Rect Text::TextBounds() const {
    const float size = FittedFontSize();
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 extent = Vector2(lines.Width() + 2.0f * OutlineWidth(size), lines.Height()) * size;
    const Vector2 before = (rect.Size() - extent) * LeadingShare(alignment);
    // The y axis points up, but the share of free height counts from the top.
    return {rect.x + before.x, rect.Max().y - before.y - extent.y, extent.x, extent.y};
}

void Text::RegisterSprite(std::string name, Sprite sprite) {
    TextLines::RegisterSprite(std::move(name), sprite);
}

void Text::PopulateMesh(CanvasMesh& mesh) {
    // BreakLines and OutlineWidth divide by the size, so zero must not reach them.
    if (fontSize <= 0.0f) return;
    const float size = FittedFontSize();
    // All the ink goes first, or one letter's outline would bite into the letter before it.
    if (hasOutline) AddLayer(mesh, hasLip ? PaintKind::GlyphOutlineWithLip : PaintKind::GlyphOutline, size);
    AddLayer(mesh, PaintKind::GlyphFace, size);
    AddLayer(mesh, PaintKind::Picture, size);
}

TextLines& Text::Lines() const {
    if (!std::exchange(isParsed, true)) lines.Parse(text);
    return lines;
}

// In ems.
float Text::OutlineWidth(float size) const {
    // Size 20 asks for 0.2 and gets 0.13, size 40 gets 0.1, and size 100 asks for 0.04 and gets
    // 0.085.
    return hasOutline ? Clamp(kThinnestOutline / size, kOutlineShare, kLargestOutlineShare) : 0.0f;
}

// Says whether the text fits its rectangle at that size.
bool Text::BreakLines(float size) const {
    constexpr float kTolerance = 0.01f;
    const Vector2 room = GetRectTransform().Size() / size - Vector2(2.0f * OutlineWidth(size), 0.0f);
    const bool keptWordsWhole = Lines().Break(wraps ? room.x : kUnlimited);
    // The width is checked even without wrapping, so that a line that is too long can still make
    // the text shrink.
    return keptWordsWhole && lines.Width() <= room.x + kTolerance && lines.Height() - kSpareLeading <= room.y;
}

// Where the line's baseline starts.
Vector2 Text::LineOrigin(std::size_t line, float size) const {
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 share = LeadingShare(alignment);
    const float outline = OutlineWidth(size) * size;
    const float left = rect.x + outline + (rect.width - 2.0f * outline - lines.Lines()[line].width * size) * share.x;

    const float top = rect.Max().y - (rect.height - lines.Height() * size) * share.y;
    const float middle = top - (static_cast<float>(line) + 0.5f) * TextLines::kLineHeight * size;
    const float lip = hasOutline && hasLip ? GlyphAtlas::kLip : 0.0f;
    // Puts the middle of the span from the bottom of the lip to the top of the capitals on the
    // middle of the line.
    return {left, middle - (Font::Get().CapHeight() - lip) * 0.5f * size};
}

void Text::AddLayer(CanvasMesh& mesh, PaintKind kind, float size) const {
    for (std::size_t index = 0; index < lines.Lines().size(); ++index) {
        const TextLines::Line& line = lines.Lines()[index];
        Vector2 pen = LineOrigin(index, size);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const TextLines::Character& character = lines.Characters()[i];
            if (character.sprite) {
                if (kind == PaintKind::Picture) AddSprite(mesh, character, pen, size);
            } else if (kind == PaintKind::GlyphFace) {
                const CanvasMesh::Paint face{.kind = kind, .keepsOwnColor = character.color.has_value()};
                AddGlyph(mesh, character.code, face, pen, size, character.color.value_or(kWhite));
            } else if (kind != PaintKind::Picture) {
                const CanvasMesh::Paint ink{.kind = kind, .outlineWidth = OutlineWidth(size), .keepsOwnColor = true};
                AddGlyph(mesh, character.code, ink, pen, size, kOutlineColor);
            }
            // Moves on past characters that this layer leaves out as well, which keeps the layers
            // aligned.
            pen.x += (character.width + character.gapAfter) * size;
        }
    }
}
