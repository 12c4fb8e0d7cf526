/*
 * Makes the small building blocks that the gear and ship screens are assembled from: tiles,
 * footers, tags, stat rows, scrolling grids and spark sources. A builder adds objects under the
 * parent it is given and hands back references to the parts that a screen fills in or switches
 * later. The spark settings and the gear cell template are shared instead of built per call; both
 * are made at first use and last until the program ends. Where parts overlap, the order of calls
 * matters, since later siblings are drawn over earlier ones.
 */
#include "content/gear/gear_parts.h"

#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_group.h"
#include "gear/screens/gear_container.h"

using Corvane::UI::Particle::UIParticle;
using Corvane::UI::Particle::UIParticleSettings;
using kit::Tone;

namespace gear_screens {
namespace {

// The image starts with no sprite and no size, because SparkSettings supplies a sprite and a range
// of start sizes.
Object& BuildSpark(Transform* parent) {
    Image& image = kit::Picture(parent, "", at::Sized(0, 0));
    image.GetObject().AddComponent<UIParticle>().image = image;
    return image.GetObject();
}

UIParticleSettings SparkSettings() {
    UIParticleSettings settings;
    settings.uiParticlePrefab = {"Spark", &BuildSpark};
    settings.sprite = Sprite("ui/sparkle");
    settings.startSize = {50.0f, 110.0f};
    settings.startDuoColor = {kit::kGold, kit::kCream};
    settings.lifetime = {0.45f, 0.9f};
    settings.angle = {0.0f, 360.0f};
    settings.speed = {250.0f, 620.0f};
    settings.gravityModifier = 300.0f;
    settings.scaleCurve = AnimationCurve::Linear(0.3f, 1.0f, 1.0f, 0.0f);
    return settings;
}

// "NEW" hangs from the highlight, so switching that one object shows or hides both. The label lies
// 36 to 164 from the right edge and the next value 25 to 185, so a row that shows both prints one
// over the other.
GearDetailItemStat& StatRow(kit::Parent column, float width) {
    Image& row = Well(column, at::Sized(width, 82));
    auto& stat = row.GetObject().AddComponent<GearDetailItemStat>();
    stat.background = kit::Picture(row, "ui/card_highlight", at::Fill(-3), kit::kGreen).GetObject();
    kit::Label(kit::Chip(*stat.background, at::Right(100, 0, 128, 54), kit::kGreen), "NEW", 34, at::Fill(4));
    stat.currentValueText = Aligned(Alignment::Left, kit::Label(row, "", 44, at::Fill(32, 0, 260, 0)));
    stat.arrow = kit::Icon(row, "icons/arrow_right", at::Right(215, 0, 48, 48)).GetObject();
    stat.nextValueText = kit::Label(row, "", 44, at::Right(105, 0, 160, 70), kit::kGold);
    return stat;
}

// The equipped mark and the upgrade icon both start hidden, so a fresh cell claims neither until
// its view is told otherwise.
Object& BuildGearCell(Transform* parent) {
    const PieceParts piece = Piece(parent, at::Sized(kCellSize.x, kCellSize.y));
    auto& cell = piece.frame.GetObject().AddComponent<GearItemView>();
    cell.frame = piece.frame;
    cell.icon = piece.icon;
    cell.selectButton = Pressable(piece.frame);
    cell.tagText = Footer(piece.frame, 164);
    cell.equippedGO = EquippedMark(piece.frame);
    cell.upgradeableGO = kit::Hidden(kit::Icon(piece.frame, "icons/upgrade", at::TopRight(22, 50, 60, 60))).GetObject();
    return cell.GetObject();
}

}  // namespace

// The picture must be a raycast target or touches pass through it. Call this once per image, as a
// second call would add a second button.
ButtonBase& Pressable(Image& image) {
    image.raycastTarget = true;
    return image.GetObject().AddComponent<ButtonBase>();
}

// The icon is centred at 26 + 34 = 60 and so covers 26 to 94 from the left; the label then starts
// at 32 + 68 = 100. The label's top inset of 6 lowers its middle by 3, which matches the icon's -3
// and keeps the two level.
ButtonExplorer& IconTextButton(kit::Parent parent, std::string_view icon, std::string_view text, Tone tone,
                               const Place& place) {
    constexpr float kIconSize = 68.0f;
    ButtonExplorer& button = widgets::ExplorerButton(parent, text, tone, place);
    const kit::ButtonParts parts = kit::PartsOf(button);
    button.mainIcon = kit::Icon(parts.content, icon, at::Left(26 + kIconSize / 2, -3, kIconSize, kIconSize));
    kit::Move(parts.label, at::Fill(32 + kIconSize, 6, 24, 0));
    return button;
}

Image& Well(kit::Parent parent, const Place& place) {
    return kit::Picture(parent, "ui/card_plain", place, kWell);
}

// Returns the text it was given, so that it can wrap a label call inside an assignment.
Text& Aligned(Alignment alignment, Text& text) {
    text.SetAlignment(alignment);
    return text;
}

Text& StatPill(kit::Parent parent, std::string_view icon, const Place& place, Color color) {
    Text& value = kit::Counter(parent, icon, place).value;
    value.SetColor(color);
    return value;
}

GearUI::Sparks& SparkSource(kit::Parent parent, const Place& place) {
    // The components keep a pointer to these settings, so they must outlive this call; a plain
    // local would leave the pointer dangling.
    static const UIParticleSettings settings = SparkSettings();
    auto& sparks = kit::Box(parent, "Sparks", place).GetObject().AddComponent<GearUI::Sparks>();
    sparks.settings = &settings;
    return sparks;
}

ScrollRect& CellGrid(kit::Parent parent, const Place& place, int sockets) {
    ScrollRect& scroll = kit::ScrollGrid(parent, 0, kCellSize, kCellSpacing, place);
    auto& cells = *scroll.content->GetComponent<GridLayoutGroup>();
    cells.padding.top = 38.0f;  // room for an "EQUIPPED" label
    if (sockets > 0) {
        GridLayoutGroup& hollows = kit::Grid(*scroll.content, 0, kCellSize, kCellSpacing, at::Fill());
        // Copied after the top padding is set, so that the hollows line up with the cells laid
        // over them.
        hollows.padding = cells.padding;
        // The hollows live inside the scrolled content to move with the cells. Without this flag
        // the cells' own layout would count the whole group as its first cell.
        hollows.GetObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
        for (int socket = 0; socket < sockets; ++socket) Well(hollows, at::Fill());
    }
    return scroll;
}

// The icon is sized from the place's height, not from the laid-out tile, so the place has to state
// one. For a 226 tile the icon is 158.2 wide and raised by 15.8, which leaves about 50 below it
// for Footer, whose chip covers 3 to 51.
PieceParts Piece(kit::Parent parent, const Place& place) {
    const float size = place.size.y;
    Image& frame = kit::Tile(parent, Tone::Grey, place);
    return {frame, kit::Icon(frame, "", at::Center(0, size * 0.07f, size * 0.7f, size * 0.7f))};
}

Text& Footer(kit::Parent tile, float width) {
    return kit::PlainLabel(kit::Chip(tile, at::Bottom(0, 27, width, 48)), "", 32, at::Fill(12, 0, 12, 0), kWhite);
}

// The label is a child of the outline, so one object switches both. It rises 19 above the outline
// and 29 above the tile, which the 38 of top padding in CellGrid makes room for.
Object& EquippedMark(kit::Parent tile) {
    Image& outline = kit::Picture(tile, "ui/card_highlight", at::Fill(-10));
    kit::Label(kit::Chip(outline, at::Top(0, 6, 190, 50), kit::kGreen), "EQUIPPED", 32, at::Fill(10, 0, 10, 0));
    return kit::Hidden(outline).GetObject();
}

TagParts RarityTag(kit::Parent parent, const Place& place) {
    Image& chip = kit::Chip(parent, place, kit::kGrey);
    return {chip, kit::Label(chip, "", place.size.y * 0.62f, at::Fill(14, 0, 14, 0))};
}

// Five rows of 82 with four gaps of 12 need 458, so a place 460 high just holds them. Another row
// or a taller one needs a taller place.
std::vector<Ref<GearDetailItemStat>> StatRows(kit::Parent parent, const Place& place) {
    constexpr int kRows = 5;  // one for each rarity
    const VerticalLayoutGroup& column = kit::Column(parent, 12, place);
    std::vector<Ref<GearDetailItemStat>> rows;
    for (int row = 0; row < kRows; ++row) rows.emplace_back(StatRow(column, place.size.x));
    return rows;
}

const ObjectTemplate& GearCellTemplate() {
    static const ObjectTemplate cell("Gear Cell", &BuildGearCell);
    return cell;
}

}  // namespace gear_screens
