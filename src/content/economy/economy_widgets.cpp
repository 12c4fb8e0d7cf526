/*
 * Builds counters and buttons from the kit's parts, then stores those parts in the components that
 * update them. The buttons share one step, which moves a label into a row behind an icon, and the
 * rewarded button uses it twice to hold two alternative contents. Sizes follow from the height of
 * the given place, so icons keep their proportions on buttons of different heights.
 */
#include "content/economy/economy_widgets.h"

#include "engine/canvas/layout/layout_element.h"

using namespace Corvane;

namespace {

// An icon and a label that stay together in the middle of a button, however long the text is.
struct IconAndLabel {
    Object& row;
    Image& icon;
    Text& label;
};

// Makes a row under the label's present parent and moves the label into it. For a button 100 high
// the icon is 54 square and the label 70 high. Afterwards the label's parent is the row, which
// callers may rely on.
IconAndLabel PutIconBefore(Text& label, std::string_view sprite, float buttonHeight) {
    const float iconSize = buttonHeight * 0.54f;
    const auto& row = kit::Row(label.GetTransform().Parent(), buttonHeight * 0.1f, at::Fill(24, 6, 24, 0));
    Image& icon = kit::Icon(row, sprite, at::Sized(iconSize, iconSize));

    // The label joins after the icon, which puts the icon in front of it. The row had to be made
    // first, since its place comes from the label's old parent.
    label.GetTransform().SetParent(&row.GetTransform(), false);
    kit::Move(label, at::Sized(0, buttonHeight * 0.7f));
    label.GetObject().AddComponent<LayoutElement>().SetMinWidth(0.0f);  // the row sizes it by its text
    return {row.GetObject(), icon, label};
}

// A place may leave its height at 0 to take the kit's usual one. Without this fallback the icon
// would get a size of 0.
float HeightOf(const Place& place) {
    return place.size.y > 0.0f ? place.size.y : kit::kButtonHeight;
}

// Picks the large or the small sprite by height, so that the grey face has the same shape as the
// coloured one. A height of 0 counts as small.
Sprite GreyFace(const Place& place) {
    return kit::Toned(place.size.y >= kit::kMainButtonHeight ? "big_button" : "button", kit::Tone::Grey);
}

// Puts a plus into the right end of a counter, and takes its room from the number.
::Button& AddPlusButton(const kit::CounterParts& counter, std::string name, float counterHeight) {
    const float size = counterHeight * 0.84f;
    RectTransform& value = RectOf(counter.value);
    // On a counter 76 high the plus is 63.84 across, so the number's right offset becomes -77.84:
    // the width of the plus and a gap of 14. The top offset stays as it was.
    value.SetOffsetMax({-size - 14.0f, value.OffsetMax().y});

    Image& face = kit::Chip(counter.frame, at::Right(counterHeight * 0.5f, 0, size, size), kit::kGreen);
    kit::Icon(face, "icons/plus", at::Fill(size * 0.16f));
    return kit::Named(std::move(name), kit::MakeTappable(face));
}

}  // namespace

CurrencyUIPanelSimple& BuildCurrencyCounter(kit::Parent parent, CurrencyType type, const Place& place,
                                            bool withAddButton) {
    const kit::CounterParts counter = kit::Counter(parent, "", place);
    // Inactive while it is linked, in case it is built into a running scene.
    Object& object = kit::Hidden(kit::Named(EnumName(type) + " Counter", counter.frame)).GetObject();
    auto& panel = object.AddComponent<CurrencyUIPanelSimple>();
    panel.currencyType = type;
    panel.text = counter.value;
    panel.icon = counter.icon;
    // The plus is sized from the place as given, without the fallback that buttons have, so a
    // counter with a plus needs a height above 0.
    if (withAddButton) panel.addButton = AddPlusButton(counter, "Add " + EnumName(type), place.size.y);
    object.SetActive(true);
    return panel;
}

EnergyUI& BuildEnergyCounter(kit::Parent parent, const Place& place, bool isMenu) {
    const kit::CounterParts counter = kit::Counter(parent, "icons/energy", place);
    auto& energy = kit::Named("Energy Counter", counter.frame).GetObject().AddComponent<EnergyUI>();
    energy.IsMenu = isMenu;
    energy.energyText = counter.value;
    // The band's middle is 24 below the counter and it is 40 high, so it reaches from 4 to 44
    // below.
    energy.refillTimerText = kit::Label(counter.frame, "", 32, at::BottomBand(-24, 40), kit::kCream);
    return energy;
}

UICurrencyButton& BuildPriceButton(kit::Parent parent, const Place& place, kit::Tone tone) {
    ::Button& button = kit::Named("Buy", kit::Button(parent, "", tone, place));
    const kit::ButtonParts parts = kit::PartsOf(button);
    const IconAndLabel price = PutIconBefore(parts.label, "", HeightOf(place));

    auto& priceButton = button.GetObject().AddComponent<UICurrencyButton>();
    priceButton.button = button;
    priceButton.buttonImage = parts.face;
    // Taken from the finished face, so the active look follows whichever tone the caller chose.
    priceButton.activeButtonSprite = parts.face.GetSprite();
    priceButton.disabledButtonSprite = GreyFace(place);
    priceButton.buttonText = price.label;
    priceButton.currencyImage = price.icon;
    priceButton.textAndIconCanvasGroup = parts.content.GetComponent<CanvasGroup>();
    return priceButton;
}

::Button& BuildVideoButton(kit::Parent parent, std::string_view text, const Place& place, kit::Tone tone) {
    ::Button& button = kit::Button(parent, text, tone, place);
    PutIconBefore(kit::PartsOf(button).label, "icons/video", HeightOf(place));
    return button;
}

RewardedVideoButton& BuildRewardedVideoButton(kit::Parent parent, std::string_view text, const Place& place,
                                              kit::Tone tone) {
    const ::Button& button = BuildVideoButton(parent, text, place, tone);
    const kit::ButtonParts parts = kit::PartsOf(button);
    // A second label in the same content gets a row of its own, so price and video text are two
    // rows that can be shown in turn. It copies the font size to match.
    Text& priceLabel = kit::Label(parts.content, "", parts.label.FontSize(), at::Fill());
    const IconAndLabel price = PutIconBefore(priceLabel, "", HeightOf(place));
    // Starts with the video row showing and the price row hidden.
    price.row.SetActive(false);

    auto& videoButton = button.GetObject().AddComponent<RewardedVideoButton>();
    videoButton.backgroundImage = parts.face;
    videoButton.activeBackgroundSprite = parts.face.GetSprite();
    videoButton.blockedBackgroundSprite = GreyFace(place);
    // BuildVideoButton has already moved the label, so its parent is the row with the video icon.
    // Switching that object therefore hides icon and text together.
    videoButton.adsContentObject = parts.label.GetTransform().Parent()->GetObject();
    videoButton.currencyContentObject = price.row;
    videoButton.currencyIconImage = price.icon;
    videoButton.currencyText = price.label;
    return videoButton;
}
