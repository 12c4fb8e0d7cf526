/*
 * Builds the kit's pictures, from plain sprites up to progress bars. The builders rest on Picture,
 * which turns raycasts off, so that decoration lets taps through; Backdrop and Panel turn them on
 * again through Solid. Named then replaces the general object name with the piece's own, which
 * other code may search for.
 */
#include "content/kit/kit.h"
#include "engine/scene/game_time.h"

namespace kit {
namespace {

constexpr float kGrooveWall = 7.0f;
constexpr Color kGrooveFloor = Color::Hex(0x232852);  // darker than any panel that a bar lies on

class SlowTurn : public Component {
public:
    void OnFrame() override {
        constexpr float kDegreesPerSecond = -12.0f;
        // Unscaled time keeps the rays turning while game time is slowed or stopped; a full turn
        // takes 30 seconds.
        GetTransform().Rotate({0.0f, 0.0f, kDegreesPerSecond * Time::UnscaledDelta()});
    }
};

Image& Solid(Image& image) {
    image.raycastTarget = true;
    return image;
}

}  // namespace

Image& Picture(Parent parent, std::string_view sprite, const Place& place, Color color) {
    auto& image = Box(parent, "Picture", place).GetObject().AddComponent<Image>(Sprite(sprite), color);
    image.raycastTarget = false;
    return image;
}

Image& Icon(Parent parent, std::string_view sprite, const Place& place) {
    Image& icon = Named("Icon", Picture(parent, sprite, place));
    icon.SetPreserveAspect(true);
    return icon;
}

Image& Backdrop(Parent parent, Color color) {
    return Named("Backdrop", Solid(Picture(parent, "", at::Fill(), color)));
}

Image& Panel(Parent parent, const Place& place, Color color) {
    // The colour tints the outline too, so a dark panel starts from a lighter one to end up with ink and not black.
    const bool isDark = color.r + color.g + color.b < 1.3f;
    return Named("Panel", Solid(Picture(parent, isDark ? "ui/panel_dark" : "ui/panel", place, color)));
}

Image& Card(Parent parent, const Place& place, Color color) {
    return Named("Card", Picture(parent, "ui/card", place, color));
}

Image& Chip(Parent parent, const Place& place, Color color) {
    return Named("Chip", Picture(parent, "ui/chip", place, color));
}

Image& Tile(Parent parent, Tone tone, const Place& place) {
    return Named("Tile", Picture(parent, Toned("tile", tone).Name(), place));
}

Image& Rays(Parent parent, const Place& place, Color color) {
    Image& rays = Named("Rays", Picture(parent, "ui/rays", place, color));
    rays.GetObject().AddComponent<SlowTurn>();
    return rays;
}

// LinkTabButton finds this object by the name "Badge". Its middle lies 8 units inside the corner,
// so a badge of 58 sticks out by 21.
Image& Badge(Parent parent) {
    return Named("Badge", Icon(parent, "icons/alert", at::TopRight(8.0f, 8.0f, 58.0f, 58.0f)));
}

RectTransform& Groove(Parent parent, const Place& place) {
    Image& frame = Named("Bar", Picture(parent, "ui/card_plain", place, kInk));
    Picture(frame, "ui/card_plain", at::Fill(kGrooveWall), kGrooveFloor);
    // One unit less than the wall, so that what fills the groove overlaps the frame's inner edge
    // and no line of floor shows between them. The caller gets this inner box, and the frame is
    // its parent.
    return Box(frame, "Groove", at::Fill(kGrooveWall - 1.0f));
}

Text& BarLabel(Parent groove, float barHeight) {
    // A bar 68 high would give 44.9 and gets 44; one 30 high would give 19.8 and gets 24. The
    // negative margins let the text's box reach 8 units above and below the groove, as the groove
    // is lower than the bar.
    return Label(groove, "", Clamp(barHeight * 0.66f, 24.0f, 44.0f), at::Fill(8.0f, -8.0f, 8.0f, -8.0f));
}

BarParts Bar(Parent parent, Tone tone, const Place& place) {
    RectTransform& groove = Groove(parent, place);
    Image& fill = Named("Fill", Picture(groove, Toned("fill", tone).Name(), at::Fill()));
    fill.SetFill(Image::Fill::LeftToRight);
    // Relies on Groove hanging its box directly under the frame's Image. The label is made after
    // the fill, so it is drawn on top.
    return {*groove.Parent()->GetComponent<Image>(), fill, BarLabel(groove, place.size.y)};
}

}  // namespace kit
