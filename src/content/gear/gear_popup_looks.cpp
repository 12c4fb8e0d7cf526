/*
 * Builds the four gear popups: a piece's details, a slot with its levels, the choice of a piece
 * for a slot, and a material. A builder makes the frame, has DressPopup add the dialog, and then
 * lets helpers fill the panel and store the changing parts in the popup's fields. Texts and icons
 * made with an empty string are left for the popup to fill. Several parts share one spot and rely
 * on the popup to show the right one, and parts made later lie on top.
 */
#include "content/gear/gear_parts.h"
#include "gear/screens/material_views.h"
#include "gear/screens/popups/assign_gear_popup.h"
#include "gear/screens/popups/gear_detail_item_popup.h"
#include "gear/screens/popups/gear_slot_item_detail_popup.h"

using kit::Tone;

namespace gear_screens {
namespace {

// This tile has no footer, so its icon is moved to an even inset of 30, which gives it 220 of the
// 280 instead of the 196 that Piece chose. The name, the tag and the description have different
// centres but share a left edge at 370: 640 - 270 for the texts and 480 - 110 for the tag.
void AddHeading(GearDetailItemPopup& popup, kit::Parent panel) {
    const PieceParts piece = Piece(panel, at::TopLeft(195, 270, 280, 280));
    kit::Move(piece.icon, at::Fill(30));
    popup.gearFrame = piece.frame;
    popup.gearIcon = piece.icon;
    popup.gearNameText = Aligned(Alignment::Left, kit::Label(panel, "", 64, at::TopLeft(640, 168, 540, 80)));
    const TagParts tag = RarityTag(panel, at::TopLeft(480, 246, 220, 60));
    popup.rankIcon = tag.chip;
    popup.rankName = tag.name;
    popup.gearDescriptionText =
        Aligned(Alignment::TopLeft, kit::Paragraph(panel, "", 38, at::TopLeft(640, 362, 540, 124), kit::kCream));
}

// All four buttons with their gaps need 1284, while the band in a 950 wide dialog offers 890, so
// the row relies on some of them being off. SELL, FUSE and EQUIP together take 240 + 240 + 350 +
// 36 = 866.
void AddActions(GearDetailItemPopup& popup, kit::Parent panel) {
    const HorizontalLayoutGroup& row = kit::Row(panel, 18, at::BottomBand(112, kit::kButtonHeight, 30));
    ButtonExplorer& sell = widgets::ExplorerButton(row, "SELL", Tone::Red, at::Sized(240, kit::kButtonHeight));
    popup.recycleButton = sell;
    popup.sellPriceText = StatPill(sell, "icons/coin", at::Top(8, -16, 170, 56), kit::kGold);
    popup.fuseButton = widgets::ExplorerButton(row, "FUSE", Tone::Violet, at::Sized(240, kit::kButtonHeight));
    popup.chooseButton = widgets::ExplorerButton(row, "CHOOSE", Tone::Green, at::Sized(400, kit::kButtonHeight));

    // The icon has no picture yet: the popup receives the icon, the text and both sprites, so that
    // one button can serve for equipping and unequipping.
    ButtonExplorer& equip = IconTextButton(row, "", "EQUIP", Tone::Green, at::Sized(350, kit::kButtonHeight));
    popup.equipButton = equip;
    popup.equipIcon = equip.mainIcon;
    popup.equipText = equip.titleText;
    popup.equipSprite = Sprite("icons/check");
    popup.unequipSprite = Sprite("icons/close");
}

// The question mark lies under a tile of the same size as the socket. It comes into view when the
// tile's frame, which carries the icon, is hidden.
void AddSlotHeading(GearSlotItemDetailPopup& popup, kit::Parent panel) {
    const Image& socket = Well(panel, at::TopLeft(195, 270, 280, 280));
    kit::Label(socket, "?", 150, at::Fill(), kit::kLightPanel);
    const PieceParts piece = Piece(socket, at::Sized(280, 280));
    kit::Move(piece.icon, at::Fill(30));
    popup.frameIcon = piece.frame;
    popup.mainIcon = piece.icon;

    // Places an icon and a value at the same height and returns just the value, as the icon never
    // changes. The icon ends at 444 and the text begins at 460.
    const auto addStat = [&](float y, std::string_view icon) -> Text& {
        kit::Icon(panel, icon, at::TopLeft(410, y, 68, 68));
        return Aligned(Alignment::Left, kit::Label(panel, "", 48, at::TopLeft(680, y, 440, 70)));
    };
    popup.AttackText = addStat(180, "icons/power");
    popup.HPText = addStat(270, "icons/heart");
    kit::Icon(panel, "icons/star", at::TopLeft(410, 360, 68, 68));
    Aligned(Alignment::Left, kit::Label(panel, "Total", 48, at::TopLeft(530, 360, 140, 70), kit::kGold));
    popup.TotalText = Aligned(Alignment::Left, kit::Label(panel, "", 48, at::TopLeft(740, 360, 300, 70), kit::kGold));

    const kit::BarParts bar = kit::Bar(panel, Tone::Gold, at::Top(0, 480, 830, 64));
    popup.fillBar = bar.fill;
    popup.levelText = bar.label;
}

struct LevelCard {
    Image& card;
    Text& level;
    Text& description;
};

// The same scale goes on the box and on the text inside it, so the two multiply: a factor of -1 on
// an axis comes to 1 again and the text reads normally. Keep the pair together, since dropping one
// leaves the text with the bare scale.
LevelCard AddLevelCard(kit::Parent row, Color color) {
    Image& card = Well(row, at::Sized(356, 190));
    Text& level = kit::Label(card, "", 58, at::MiddleBand(38, 76, 20), color);
    RectTransform& flipped = kit::Box(card, "Description", at::MiddleBand(-42, 60, 20));
    Text& description = kit::PlainLabel(flipped, "", 42, at::Fill(), kit::kCream);
    flipped.SetLocalScale(GearSlotItemDetailPopup::kDescriptionScale);
    description.GetTransform().SetLocalScale(GearSlotItemDetailPopup::kDescriptionScale);
    return {card, level, description};
}

// The row places its children in the order they are made, so the arrow has to be created between
// the two cards. The widths add up to 356 + 78 + 356 and two gaps of 20, which is 830. The arrow
// and the next card are handed over as objects, so the popup can switch them separately from the
// current level.
void AddLevels(GearSlotItemDetailPopup& popup, kit::Parent panel) {
    const HorizontalLayoutGroup& row = kit::Row(panel, 20, at::TopBand(645, 190));
    const LevelCard current = AddLevelCard(row, kWhite);
    popup.currentlevelText = current.level;
    popup.currentDescriptionText = current.description;
    popup.arrow = kit::Icon(row, "icons/arrow_right", at::Sized(78, 78)).GetObject();
    const LevelCard next = AddLevelCard(row, kit::kGreen);
    popup.nextlevelText = next.level;
    popup.nextDescriptionText = next.description;
    popup.nextLevelGO = next.card.GetObject();
    // Centred on the row of cards and made after it, so that the sparks fly over them.
    popup.enhanceEffect = SparkSource(panel, at::Top(0, 645, 0, 0));
}

// The price and "MAX LEVEL" fill the same band, so one must be off while the other shows. Both the
// material and the coins sit inside `materialContainer`, so hiding that object removes the whole
// price.
void AddPrice(GearSlotItemDetailPopup& popup, kit::Parent panel) {
    const RectTransform& block = kit::Box(panel, "Price", at::TopBand(818, 80));
    popup.materialContainer = block.GetObject();
    const kit::CounterParts material = kit::Counter(block, "", at::Center(-150, 0, 200, 76));
    popup.materialIcon = material.icon;
    popup.materialNeedText = material.value;
    const kit::CounterParts coins = kit::Counter(block, "", at::Center(140, 0, 250, 76));
    coins.value.SetColor(kit::kGold);
    popup.enhanceCurrencyIcon = coins.icon;
    popup.enhanceCurrencyNeedText = coins.value;
    popup.footerMaxLevel = kit::Label(panel, "MAX LEVEL", 64, at::TopBand(818, 80), kit::kGold).GetObject();
}

}  // namespace

Object& BuildDetailPopup(Transform* parent) {
    auto& popup = NewFrame<GearDetailItemPopup>(parent);
    const PopupParts dialog = DressPopup(popup, "GEAR", Tone::Blue, {950, 1230});
    popup.closeButton = dialog.closeButton;
    popup.closeTap = Pressable(dialog.backdrop);
    // Keeps the full backdrop from shrinking when it is tapped, as Pressable's buttons otherwise
    // do.
    popup.closeTap->clickScale = 1.0f;

    AddHeading(popup, dialog.panel);
    Aligned(Alignment::Left, kit::PlainLabel(dialog.panel, "Stats", 36, at::TopLeft(238, 468, 300, 50), kit::kMuted));
    popup.titleNextRankText = kit::PlainLabel(dialog.panel, "", 36, at::TopRight(170, 468, 220, 50), kit::kMuted);
    popup.gearDetailItemStats = StatRows(dialog.panel, at::Top(0, 732, 840, 460));
    AddActions(popup, dialog.panel);
    return popup.GetObject();
}

// The dialog starts without a title because the popup receives the title text and sets it per
// slot. The toast is made last and centred at 645, the same height as the level cards, so it
// covers them while it shows.
Object& BuildSlotPopup(Transform* parent) {
    auto& popup = NewFrame<GearSlotItemDetailPopup>(parent);
    const PopupParts dialog = DressPopup(popup, "", Tone::Gold, {950, 1090});
    popup.tileText = dialog.title;
    popup.closeButton = dialog.closeButton;
    AddSlotHeading(popup, dialog.panel);
    AddLevels(popup, dialog.panel);
    AddPrice(popup, dialog.panel);

    const HorizontalLayoutGroup& row = kit::Row(dialog.panel, 30, at::BottomBand(112, kit::kButtonHeight, 30));
    ButtonExplorer& assign = widgets::ExplorerButton(row, "Assign", Tone::Blue, at::Sized(380, kit::kButtonHeight));
    popup.assignButton = assign;
    popup.assignText = assign.titleText;
    popup.enhanceButton =
        IconTextButton(row, "icons/upgrade", "Enhance", Tone::Green, at::Sized(420, kit::kButtonHeight));
    popup.lockbarNotify = widgets::Toast(dialog.panel, at::Top(0, 645, 760, 112));
    return popup.GetObject();
}

Object& BuildAssignPopup(Transform* parent) {
    auto& popup = NewFrame<AssignGearPopup>(parent);
    // Wider than the slot popup that it opens over by that popup's close button, which overhangs its corner, so that
    // it hides the button; and tall enough for four whole rows of sockets.
    const PopupParts dialog = DressPopup(popup, "PICK ONE", Tone::Green, {1020, 1230});
    popup.closeButton = dialog.closeButton;
    // The well is 1020 - 88 = 932 wide, which holds three cells (734) but not four (988). Twelve
    // sockets therefore make four rows, and these need 38 + 4 * 226 + 3 * 28 = 1026 of the 1230 -
    // 166 = 1064 in height. Work this out again when the dialog or the cell size changes.
    constexpr int kSockets = 12;
    const Image& well = kit::Picture(dialog.panel, "", at::Fill(44, 116, 44, 50), kit::kPanel);
    popup.scrollRect = CellGrid(well, at::Fill(), kSockets);
    popup.itemPrefab = GearCellTemplate();
    // Made after the grid, so the notice lies over the empty hollows.
    popup.emptyNotice =
        kit::Paragraph(well, "You have no other gear for this slot.", 48, at::Fill(90), kit::kMuted).GetObject();
    return popup.GetObject();
}

// The icon keeps the raised place that Piece gives it, because this tile does have a footer: at
// 260 the icon ends about 57 above the bottom edge and the footer's chip reaches up to 51.
Object& BuildMaterialPopup(Transform* parent) {
    auto& popup = NewFrame<GearMatrialDetailPopup>(parent);
    const PopupParts dialog = DressPopup(popup, "", Tone::Blue, {860, 700});
    popup.title = dialog.title;
    popup.closeButton = dialog.closeButton;
    const PieceParts piece = Piece(dialog.panel, at::Top(0, 260, 260, 260));
    popup.icon = piece.icon;
    popup.quantity = Footer(piece.frame);
    popup.descriptionText = kit::Paragraph(dialog.panel, "", 44, at::TopBand(480, 130, 60), kit::kCream);
    popup.quantityText = kit::Label(dialog.panel, "", 48, at::BottomBand(95, 70, 60), kit::kGold);
    return popup.GetObject();
}

}  // namespace gear_screens
