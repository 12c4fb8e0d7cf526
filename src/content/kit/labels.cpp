/*
 * Builds the kit's texts, and the ribbon and counter that combine texts with pictures. Paragraph
 * goes through PlainLabel and that through Label, so a change to Label reaches them, the ribbon's
 * title and the counter's value. Ribbon and Counter work out their inner sizes from place.size.y,
 * so they need a place of fixed height, not one stretched between the parent's top and bottom.
 */
#include "content/kit/kit.h"

namespace kit {

Text& Label(Parent parent, std::string_view text, float size, const Place& place, Color color) {
    auto& label = Box(parent, "Label", place).GetObject().AddComponent<Text>(text, size);
    label.SetColor(color);
    label.SetShrinkToFit(size * 0.5f);
    return label;
}

Text& PlainLabel(Parent parent, std::string_view text, float size, const Place& place, Color color) {
    Text& label = Label(parent, text, size, place, color);
    label.SetOutline(false);
    label.SetLip(false);
    return label;
}

Text& Paragraph(Parent parent, std::string_view text, float size, const Place& place, Color color) {
    Text& label = PlainLabel(parent, text, size, place, color);
    label.SetWrap(true);
    return label;
}

RibbonParts Ribbon(Parent parent, std::string_view title, Tone tone, const Place& place, RibbonTaps taps) {
    RectTransform& ribbon = Box(parent, "Ribbon", place);
    const float height = place.size.y;
    const float tailSize = height * 0.92f;
    const std::string tail = Toned("ribbon_tail", tone).Name();
    // A banner that stands above the top edge of its panel is as much a part of it: a tap on it goes no further.
    const bool stopsTaps = taps == RibbonTaps::Stop;
    // A negative x leads outwards here: at height 140 the tail's middle lies 21 units past the
    // ribbon's edge and 28 below its middle. The tails are made before the banner, so that it
    // covers their inner ends.
    Picture(ribbon, tail, at::Right(-0.15f * height, -0.2f * height, tailSize, tailSize)).raycastTarget = stopsTaps;
    Image& leftTail = Picture(ribbon, tail, at::Left(-0.15f * height, -0.2f * height, tailSize, tailSize));
    leftTail.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    leftTail.raycastTarget = stopsTaps;
    Image& banner = Picture(ribbon, Toned("button", tone).Name(), at::Fill());
    banner.raycastTarget = stopsTaps;
    return {ribbon, Label(banner, title, height * 0.58f, at::Fill(30.0f, 6.0f, 30.0f, 16.0f))};
}

CounterParts Counter(Parent parent, std::string_view sprite, const Place& place) {
    const float iconSize = place.size.y * 1.2f;
    Image& frame = Named("Counter", Picture(parent, "ui/panel_dark", place, kPanel));
    // At height 100 the icon is 120 wide with its middle 21.6 from the left edge, so it hangs 38.4
    // out of the frame and ends at 81.6, just before the value's box starts at 84.
    Image& icon = Icon(frame, sprite, at::Left(iconSize * 0.18f, 0.0f, iconSize, iconSize));
    Text& value = Label(frame, "0", place.size.y * 0.56f, at::Fill(iconSize * 0.7f, 0.0f, 20.0f, 0.0f));
    return {frame, icon, value};
}

}  // namespace kit
