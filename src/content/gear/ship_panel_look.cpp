/*
 * Builds the ship panel: a sky with the drifting ship, a card with its name and numbers, a row of
 * buttons, and a shelf with the list of ships. BuildShipPanel makes the frame and calls the
 * helpers from back to front, and they store in the panel the parts that it later fills or
 * switches. The lower parts are placed from the bottom edge, so extra height on a tall screen goes
 * to the sky.
 */
#include "content/gear/gear_parts.h"
#include "gear/ship_screens/ship_move_ui.h"
#include "gear/ship_screens/ship_panel.h"

using kit::Tone;

namespace gear_screens {
namespace {

// These heights are measured from the bottom and fit together: the shelf ends at 350, the card
// covers 541 to 851, and the buttons are centred at 446 in the gap between them. The sky starts at
// 850, right at the card's top. Moving one means adjusting its neighbours.
constexpr float kShelfHeight = 350.0f;
constexpr float kButtonsY = 446.0f;  // from the bottom
constexpr float kCardY = 696.0f;
constexpr float kSkyBottom = 850.0f;

// One cell carries the looks of several states at once: the icon and the question mark share a
// centre, as do, nearly, the lock and the level chip. The list item has to switch them so that one
// of each pair shows. The upgrade icon hangs from the chip and goes away with it.
Object& BuildShipCell(Transform* parent) {
    Image& card = kit::Panel(parent, at::Sized(236, 286), kit::kLightPanel);
    auto& cell = card.GetObject().AddComponent<ShipItem>();
    cell.selectButton = Pressable(card);
    cell.icon = kit::Icon(card, "", at::Top(0, 104, 184, 184));
    cell.questionText = kit::Label(card, "?", 110, at::Top(0, 104, 120, 130), kit::kMuted);
    cell.shipNameText = kit::Label(card, "", 34, at::BottomBand(86, 46, 16));
    cell.locked = kit::Icon(card, "icons/lock", at::Bottom(0, 36, 50, 50)).GetObject();

    const Image& level = kit::Chip(card, at::Bottom(0, 38, 160, 46));
    cell.levelGO = level.GetObject();
    cell.shipLevelText = kit::PlainLabel(level, "", 32, at::Fill(12, 0, 42, 0));
    cell.upGO = kit::Icon(level, "icons/upgrade", at::Right(28, 0, 36, 36));
    cell.levelColor = kit::kGreen;
    return cell.GetObject();
}

// New cells go into the scroll's content, while the gold highlight hangs from the scroll itself,
// so the row's layout does not treat it as a cell. A cell is 286 high, which leaves 32 above and
// below it on the shelf.
ShipList& AddCatalogue(kit::Parent parent) {
    const RectTransform& shelf = Shelf(parent, at::BottomBand(kShelfHeight / 2, kShelfHeight));
    const ScrollRect& scroll = kit::ScrollRow(shelf, 24, at::Sized(1056, kShelfHeight));
    auto& list = scroll.GetObject().AddComponent<ShipList>();
    list.itemPrefab = {"Ship Cell", &BuildShipCell};
    list.parent = scroll.content;
    list.frame = RectOf(kit::Picture(scroll, "ui/card_highlight", at::Fill(-10), kit::kGold));
    return list;
}

void AddSky(ShipPanel& panel) {
    const RectTransform& sky = kit::Box(panel, "Sky", at::Fill(0, 130, 0, kSkyBottom));
    kit::Icon(sky, "decor/cloud", at::Center(-370, 120, 270, 140));
    kit::Icon(sky, "decor/cloud", at::Center(380, -150, 320, 170));
    // It keeps its height over the card, and a taller screen adds sky above it.
    panel.shipIcon =
        kit::Icon(sky, "", at::Bottom(0, (kit::kLayoutHeight - 130.0f - kSkyBottom) / 2.0f + 10.0f, 600, 600));
    // The drift moves the ship through a body on the same object, which is added here and handed
    // over directly.
    auto& drift = panel.shipIcon->GetObject().AddComponent<ShipMoveUI>();
    drift.myRigi = panel.shipIcon->GetObject().AddComponent<Rigidbody2D>();
    drift.amplitude = 9.0f;
    drift.cyclesPerSecond = 0.3f;
    drift.maxSpeed = 3.0f;
    panel.enhanceEffect = SparkSource(sky);
}

// The info button is a HoldButton and not a Pressable, so it is wired to its own field type. The
// bubble covers 140 to 280 from the top, 14 below the button, and both end 30 from the right edge.
void AddSpecialInfo(ShipPanel& panel) {
    const kit::ButtonParts button = kit::ButtonFace(panel, "", Tone::Navy, at::TopRight(90, 68, 120, 116));
    kit::ButtonIcon(kit::Named("Ship Info", button.face), "icons/info");
    panel.infoShipButton = button.face.GetObject().AddComponent<HoldButton>();

    const Image& bubble = kit::Card(panel, at::TopRight(340, 210, 620, 140), kit::kCream);
    panel.shipInfoPanel = bubble.GetObject();
    panel.specialExtIcon = kit::Icon(bubble, "", at::Left(80, 0, 96, 96));
    panel.shipExtDescriptionText = kit::Paragraph(bubble, "", 46, at::Fill(150, 14, 30, 14));
}

// The level box and the two pills run from -430 to 430 about the card's middle, inside its half
// width of 490.
void AddCard(ShipPanel& panel) {
    const Image& card = kit::Panel(panel, at::Bottom(0, kCardY, 980, 310), kit::kCream);
    panel.shipNameText = kit::PlainLabel(card, "", 64, at::TopBand(62, 80, 40));
    panel.shipDescriptionText = kit::Paragraph(card, "", 36, at::TopBand(138, 76, 40), kit::kLightPanel);
    const Image& level = kit::Picture(card, "ui/panel_dark", at::Bottom(-305, 74, 250, 76), kit::kPanel);
    panel.shipLevelText = kit::Label(level, "", 42, at::Fill(16, 0, 16, 0));
    panel.shipAttackValueText = StatPill(card, "icons/power", at::Bottom(10, 74, 240, 76), kit::kGold);
    panel.shipHPValueText = StatPill(card, "icons/heart", at::Bottom(310, 74, 240, 76));
}

// Both rows lie in exactly the same place, one for a ship on offer and one for a ship that is
// owned, so the panel must keep one group off. Two buttons and their gap take 870.
void AddActions(ShipPanel& panel) {
    const Place rowPlace = at::BottomBand(kButtonsY, kit::kButtonHeight);
    const Place buttonPlace = at::Sized(420, kit::kButtonHeight);

    const HorizontalLayoutGroup& offer = kit::Row(panel, 30, rowPlace);
    panel.unlockGroup = offer.GetObject();
    panel.trialButton = widgets::ExplorerButton(offer, "TRY", Tone::Violet, buttonPlace);
    // No price: a ship's first level is paid in items that the game never hands out, and so costs none of them.
    panel.buyShipButton = widgets::ExplorerButton(offer, "BUY", Tone::Gold, buttonPlace);

    const HorizontalLayoutGroup& owned = kit::Row(panel, 30, rowPlace);
    panel.enhanceGroup = owned.GetObject();
    panel.enhanceButton = IconTextButton(owned, "icons/upgrade", "ENHANCE", Tone::Violet, buttonPlace);
    panel.equipButton = IconTextButton(owned, "icons/check", "EQUIP", Tone::Green, buttonPlace);
    panel.equipText = panel.equipButton->titleText;
    // Has to follow IconTextButton, whose left inset of 100 it replaces with equal sides.
    kit::Move(*panel.equipText, at::Fill(22, 6, 22, 0));  // in the middle, as its icon comes and goes
}

}  // namespace

// The order of calls sets what covers what. The info bubble comes after the card and the list so
// that it lies over them, and the toast comes last to stay readable above everything else in the
// panel.
Object& BuildShipPanel(Transform* parent) {
    auto& panel = NewFrame<ShipPanel>(parent);
    DressPanel(panel, Color::Hex(0x4FB0F0), 440);
    AddSky(panel);
    panel.backButton = PanelHeader(panel, "SHIPS", Tone::Gold);
    AddCard(panel);
    AddActions(panel);
    panel.shipList = AddCatalogue(panel);
    AddSpecialInfo(panel);
    panel.lockbarNotify = widgets::Toast(panel, at::Sized(600, 112));
    return panel.GetObject();
}

}  // namespace gear_screens
