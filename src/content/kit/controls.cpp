/*
 * Builds buttons and sliders out of the kit's pictures and labels. ButtonFace makes the look: a
 * face with a child called "Content" that holds the label. Button turns it into a control through
 * MakeTappable and adds a PressLook, which follows its state. ShowAvailable, PartsOf and
 * ButtonIcon later reach the content through that child's name, so the name must stay the same in
 * all these places.
 */
#include "content/kit/kit.h"

namespace kit {
namespace {

constexpr float kLip = 14.0f;
constexpr float kMainLip = 20.0f;
constexpr float kPressDepth = 6.0f;
constexpr Color kDisabledTint = Color::Hex(0xB8C0DC);

// Sinks a button's content while it is pressed, and drains its colour while it cannot be.
class PressLook : public Component {
public:
    // The rest position is read once, here, so the content must be in its place by now; a later
    // move is undone at the next change of state.
    PressLook(::Button& button, const ButtonParts& parts)
        : content(parts.content), restPosition(parts.content.AnchoredPosition()) {
        button.stateChanged.Add(this, &PressLook::Show);
    }

private:
    void Show(Selectable::State state) {
        const float depth = state == Selectable::State::Pressed ? kPressDepth : 0.0f;
        // Counted from the rest position and not from the current one, so that two presses in a
        // row do not add up.
        content->SetAnchoredPosition(restPosition - Vector2(0.0f, depth));
        ShowAvailable(*this, state != Selectable::State::Disabled);
    }

    Ref<RectTransform> content;
    Vector2 restPosition;
};

// Small things are tapped by a margin around them.
void MakeEasyToHit(Graphic& graphic) {
    const Vector2 size = RectOf(graphic).SizeDelta();
    const float shortest = std::min(size.x, size.y);
    graphic.raycastTarget = true;
    // A side of zero or less belongs to a piece that stretches with its parent. It tells nothing
    // about the real size, so such a piece gets no margin.
    if (shortest > 0.0f && shortest < kSmallestTarget) graphic.hitMargin = (kSmallestTarget - shortest) * 0.5f;
}

}  // namespace

ButtonParts ButtonFace(Parent parent, std::string_view text, Tone tone, const Place& place) {
    const bool isMain = place.size.y >= kMainButtonHeight;
    // A stretched face has no height of its own, so its text is sized as for a standard button. A
    // plain button 116 units high gets text of 116 x 0.44 = 51.
    const float height = place.size.y > 0.0f ? place.size.y : kButtonHeight;
    Image& face = Picture(parent, Toned(isMain ? "big_button" : "button", tone).Name(), place);
    MakeEasyToHit(face);
    RectTransform& content = Box(face, "Content", at::Fill(0.0f, 0.0f, 0.0f, isMain ? kMainLip : kLip));
    content.GetObject().AddComponent<CanvasGroup>();
    const float fontSize = Clamp(height * (isMain ? 0.5f : 0.44f), 32.0f, 96.0f);
    // A function pointer carries no default arguments, so the colour is passed in both cases.
    const auto makeLabel = tone == Tone::Cream ? PlainLabel : Label;
    Text& label =
        makeLabel(content, text, fontSize, at::Fill(22.0f, 6.0f, 22.0f, 0.0f), tone == Tone::Cream ? kInk : kWhite);
    return {Named(text.empty() ? "Button" : label.PlainText(), face), content, label};
}

::Button& Button(Parent parent, std::string_view text, Tone tone, const Place& place) {
    const ButtonParts parts = ButtonFace(parent, text, tone, place);
    ::Button& button = MakeTappable(parts.face);
    button.disabledTint = kDisabledTint;
    button.GetObject().AddComponent<PressLook>(button, parts);
    return button;
}

::Button& IconButton(Parent parent, std::string name, std::string_view sprite, Tone tone, const Place& place) {
    ::Button& button = Named(std::move(name), Button(parent, "", tone, place));
    ButtonIcon(button, sprite);
    return button;
}

Image& ButtonIcon(const Component& button, std::string_view sprite) {
    const Vector2 size = RectOf(button).Size();
    // A face of 100 by 100 gets margins of 16 at the sides, 18 at the top and 10 at the bottom.
    const float margin = std::min(size.x, size.y) * 0.16f;
    return Icon(PartsOf(button).content, sprite, at::Fill(margin, margin + 2.0f, margin, margin - 6.0f));
}

::Button& CloseButton(Parent parent, const Place& place) {
    ::Button& close = IconButton(parent, "Close", "icons/close", Tone::Red, place);
    KeepInsideScreen(close);
    return close;
}

::Button& TextButton(Parent parent, std::string_view text, const Place& place) {
    return Named(std::string(text), MakeTappable(Label(parent, text, 50.0f, place, kCream)));
}

::Button& MakeTappable(Graphic& graphic) {
    MakeEasyToHit(graphic);
    return graphic.GetObject().AddComponent<::Button>();
}

// PressLook calls this for real buttons. It works as well on a bare ButtonFace, whose face it has
// to tint itself.
void ShowAvailable(const Component& button, bool isAvailable) {
    auto& face = *button.GetComponent<Image>();
    face.SetMaterial(isAvailable ? GraphicMaterial::Default : GraphicMaterial::Grey);
    // A Button tints its own face.
    if (!button.GetComponent<::Button>()) face.SetTint(isAvailable ? kWhite : kDisabledTint);
    if (const Transform* content = button.GetTransform().Find("Content")) {
        content->GetComponent<CanvasGroup>()->SetAlpha(isAvailable ? 1.0f : 0.7f);
    }
}

ButtonParts PartsOf(const Component& button) {
    RectTransform& content = RectOf(*button.GetTransform().Find("Content"));
    return {*button.GetComponent<Image>(), content, *content.GetComponentInChildren<Text>(true)};
}

::Slider& Slider(Parent parent, Tone tone, const Place& place) {
    const BarParts bar = Bar(parent, tone, place);
    MakeEasyToHit(bar.frame);
    // A bar 56 high gets a knob of 95.2, whose middle stops 23.8 short of either end, so the knob
    // hangs over the end by as much.
    const float knobSize = place.size.y * 1.7f;
    RectTransform& travel = Box(bar.frame, "Travel", at::Fill(knobSize * 0.25f, 0.0f, knobSize * 0.25f, 0.0f));
    Image& knob = Picture(travel, "ui/circle", at::Sized(knobSize, knobSize), kCream);

    auto& slider = Named("Slider", bar.frame).GetObject().AddComponent<::Slider>();
    slider.fillRect = RectOf(bar.fill);
    slider.handleRect = RectOf(knob);
    slider.targetGraphic = knob;
    return slider;
}

}  // namespace kit
