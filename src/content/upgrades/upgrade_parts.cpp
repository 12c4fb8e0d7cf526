/*
 * Supplies what the upgrade pages have in common: a sheet at the bottom of the screen with a
 * scrolling row, and the pieces of the cards that stand in it. AddSheet fills the fields of the
 * page, while the card functions each add a piece and return it, or the parts that the caller must
 * link. The functions that return a Place give the states of a card the same zones, so that one
 * state can take another's spot. FinishCard belongs at the end, so that the power and the
 * selection frame are drawn over the rest.
 */
#include "content/upgrades/upgrade_parts.h"

#include "content/controls/control_widgets.h"
#include "content/economy/economy_widgets.h"
#include "engine/canvas/layout/layout_element.h"

using namespace Corvane;

namespace upgrades {
namespace {

// The row gets 890 - 140 = 750 of the sheet, which leaves a card of 680 with 35 free above and
// below.
constexpr float kSheetHeight = 890.0f;
constexpr float kHeaderHeight = 140.0f;
constexpr float kOverhang = 400.0f;  // below the screen, for the bounce and for a safe area that ends above the edge
// Three cards fill a screen of 1080 units across, the narrowest that there is, so that a row of three characters is
// seen whole at every shape: nothing is left to scroll that could stop with a card cut by an edge.
constexpr Vector2 kCardSize{330.0f, 680.0f};
constexpr float kCardGap = 20.0f;
// Three cards with their gaps and margins take 3 * 330 + 2 * 20 + 2 * 25 = 1080, so a change to
// one of these numbers must be made up in another.
constexpr float kRowMargin = 25.0f;

// Keeps a row at least as wide as its view, so that cards which all fit stand in the middle.
class FillsView : public Component {
public:
    // Read anew each frame, so the row follows a change in the view's width. It is a minimum only:
    // a longer row still grows past the view and scrolls. The LayoutElement must be on the same
    // object, which is why AddRow adds one.
    void OnFrame() override { GetComponent<LayoutElement>()->SetMinWidth(RectOf(*this).ParentRect()->Size().x); }
};

AnimationCurve PopCurve(float peak) {
    // Rises from 0 past full size to the peak at 0.65 of the time, then settles at exactly 1. The
    // last two keys are flat, so the turn and the stop are smooth. A peak of 1.06 overshoots by 6
    // percent.
    return {{{0.0f, 0.0f, 2.5f, 2.5f}, {0.65f, peak, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
}

ScrollRect& AddRow(const RectTransform& sheet) {
    ScrollRect& scroll = kit::ScrollRow(sheet, kCardGap, at::Fill(0, kHeaderHeight, 0, 0));
    auto& row = *scroll.content->GetComponent<HorizontalLayoutGroup>();
    row.childAlignment = Alignment::Center;
    row.padding = {.left = kRowMargin, .right = kRowMargin};
    row.GetObject().AddComponent<LayoutElement>();
    row.GetObject().AddComponent<FillsView>();
    return scroll;
}

}  // namespace

void AddSheet(const MenuParts& menu, UpgradesPageBase& page, RectTransform& safeArea, std::string_view title,
              UIGamepadButtonTag tag) {
    menu.camera.closeUpPages.emplace_back(page);
    page.safeAreaRectTransform = safeArea;
    BuildCurrencyCounter(safeArea, CurrencyType::Coins, at::TopLeft(180, 72, 250, 76));

    RectTransform& sheet = kit::Box(safeArea, "Sheet", at::BottomBand(0, kSheetHeight));
    // With the pivot on the lower edge, the offset of 0 sets that edge on the bottom of the safe
    // area; with a pivot in the middle, half the sheet would lie below it.
    sheet.SetPivot({0.5f, 0.0f});
    page.backgroundPanelRectTransform = sheet;
    kit::Panel(sheet, at::Fill(-6, 0, -6, -kOverhang), kit::kLightPanel);
    // The line spans 134 to 140 from the top, and ends just where the body of the sheet begins.
    kit::Move(kit::Backdrop(sheet, kit::kInk), at::TopBand(kHeaderHeight - 3, 6));
    kit::Move(kit::Backdrop(sheet, kit::kPanel), at::Fill(0, kHeaderHeight, 0, -kOverhang));
    kit::Label(sheet, title, 72, at::Top(0, 76, 700, 96));

    page.backButton = kit::CloseButton(sheet, at::TopRight(84, 72, 104, 104));
    AddGamepadBadge(*page.backButton, GamepadButtonType::B, tag).buttonsToDisable = tag;

    page.scrollView = AddRow(sheet);
    page.panelsContainer = page.scrollView->content;
    page.panelScaleAnimationCurve = PopCurve(1.02f);
    page.selectedPanelScaleAnimationCurve = PopCurve(1.06f);
}

Button& Card(Transform* parent) {
    Button& card = kit::MakeTappable(kit::Panel(parent, at::Sized(kCardSize.x, kCardSize.y), kit::kCream));
    card.pressedTint = Color::Hex(0xF2F2F2);
    return card;
}

Image& LockedFace(kit::Parent card) {
    return kit::Named("Locked", kit::Picture(card, "ui/panel", at::Fill(), kit::kLightPanel));
}

Text& Title(kit::Parent card) {
    return kit::Label(card, "", 50, at::TopBand(52, 64, 24));
}

void FinishCard(UIUpgradeAbstractPanel& card) {
    const RectTransform& power = kit::Box(card, "Power", at::Top(0, 432, 280, 64));
    kit::Icon(power, "icons/power", at::Left(32, 0, 58, 58));
    kit::PlainLabel(power, "Power", 36, at::Left(124, -2, 120, 50), kit::kLightPanel);
    card.powerText = kit::PlainLabel(power, "", 54, at::Right(46, 0, 96, 64));
    card.powerObject = power.GetObject();

    // The frame reaches 9 beyond the card on each side; two neighbours' frames would take 18 of
    // the gap of 20, so they never touch.
    Image& selection = kit::Named("Selection", kit::Picture(card, "ui/card_highlight", at::Fill(-9), kit::kGold));
    const Image& mark = kit::Picture(selection, "ui/circle", at::TopRight(72, 140, 60, 60), kit::kGreen);
    kit::Icon(mark, "icons/check", at::Fill(11));
    card.selectionImage = kit::Hidden(selection);
    card.backgroundTransform = card.GetTransform();
}

Place WindowPlace() {
    return at::TopBand(242, 300, 24);
}

Place ProgressPlace() {
    return at::TopBand(492, 44, 22);
}

Place FooterPlace() {
    // The width of 282 matches the window's, which leaves a margin of 24 on both sides.
    return at::Bottom(0, 88, kCardSize.x - 48, kit::kButtonHeight);
}

Image& Window(kit::Parent card, Color color) {
    Image& window = kit::Card(card, WindowPlace(), color);
    kit::Rays(window, at::Sized(300, 300), kWhite.WithAlpha(0.45f));
    return window;
}

BuyParts BuyButton(kit::Parent card, UIGamepadButtonTag tag) {
    Button& button = kit::Named("Upgrade Button", kit::Button(card, "UPGRADE", kit::Tone::Green, FooterPlace()));
    const kit::ButtonParts parts = kit::PartsOf(button);
    parts.label.SetFontSize(44);
    // The caption moves to the upper part of the button to make room for the currency and the
    // price below it.
    kit::Move(parts.label, at::TopBand(38, 54, 20));

    Image& currency = kit::Icon(parts.content, "", at::Bottom(-52, 32, 46, 46));
    Text& price = kit::Label(parts.content, "", 42, at::Bottom(52, 30, 150, 52));
    // The icon ends 29 left of the middle and the price box starts 23 left of it; aligned left,
    // the price keeps that gap of 6 however short it is.
    price.SetAlignment(Alignment::Left);
    // Cards built with the same tag have badges for the same key, so each one starts without
    // focus.
    AddGamepadBadge(button, GamepadButtonType::A, tag).SetFocus(false);
    return {button, parts.label, currency, price};
}

Text& MaxedPlate(kit::Parent card, std::string_view text) {
    const Image& plate = kit::Named("Maxed", kit::Card(card, FooterPlace(), kit::kPanel));
    return kit::Label(plate, text, 48, at::Fill(20), kit::kGold);
}

}  // namespace upgrades
