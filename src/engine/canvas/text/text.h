#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/alignment.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/text/text_lines.h"

// A label in the game's font, sharp at any scale. A new one is white with an ink outline and a lip below, stays on one
// line unless the text breaks it, and has the middle of its capitals in the middle of its rectangle.
//
// The text is UTF-8 and may hold <color=#RRGGBB>, <color=red> or <color="red"> up to </color> (names are the
// palette's), and <sprite name=Coins>. Anything else in angle brackets is shown as it stands.
class Text : public Graphic {
public:
    explicit Text(std::string_view content = {}, float size = 36.0f);

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    // What the player reads: the text without its tags.
    std::string PlainText() const;

    // The height of the em, in canvas units; capitals are 0.7 of it.
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { ChangeShape(fontSize, size); }
    void SetAlignment(Alignment value) { Change(alignment, value); }
    // Breaks lines between words at the rectangle's width.
    void SetWrap(bool value) { ChangeShape(wraps, value); }
    // Lets the font size go down as far as this until the text fits its rectangle. 0 turns that off.
    void SetShrinkToFit(float smallestSize) { ChangeShape(minFontSize, smallestSize); }
    // The font size after shrinking.
    float FittedFontSize() const;

    // The outline's width follows the font size.
    void SetOutline(bool value) { ChangeShape(hasOutline, value); }
    void SetLip(bool value) { Change(hasLip, value); }

    // At the full font size: the width without wrapping, and the height at the present width.
    float PreferredWidth() const { return PreferredSize(kHorizontal); }
    float PreferredHeight() const { return PreferredSize(kVertical); }
    float PreferredSize(Axis axis) const override;
    // The box around its lines, in its own space.
    virtual Rect TextBounds() const;

    // Says which picture <sprite name=...> stands for. A name that is not registered is taken as a picture's own.
    static void RegisterSprite(std::string name, Sprite sprite);

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    template <class T>
    void ChangeShape(T& field, const T& value) {
        if (Change(field, value)) MarkLayoutDirty();
    }

    TextLines& Lines() const;
    float OutlineWidth(float size) const;
    bool BreakLines(float size) const;
    Vector2 LineOrigin(std::size_t line, float size) const;
    void AddLayer(CanvasMesh& mesh, CanvasMesh::Paint::Kind kind, float size) const;

    std::string text;
    float fontSize;
    float minFontSize = 0.0f;
    Alignment alignment = Alignment::Center;
    bool wraps = false;
    bool hasOutline = true;
    bool hasLip = true;
    static constexpr Color kOutlineColor = Color::Hex(0x1B1F3B);

    mutable TextLines lines;
    mutable bool isParsed = false;
};
