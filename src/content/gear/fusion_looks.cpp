/*
 * Builds the panel where gear is fused and the panel that shows the result. The fusion panel has a
 * bench with the result, the key piece and two material slots, above a shelf of candidates, and a
 * GearUpgradeItemContainer holds the references to them all. AddFuseCell makes both the material
 * slots and the candidates, so a change to it shows in both places. The result panel is laid out
 * on the stages that DressStages creates.
 */
#include "content/gear/gear_parts.h"
#include "gear/fusion/gear_upgrade_panels.h"
#include "gear/fusion/gear_upgrade_succes_panel.h"

using kit::Tone;

namespace gear_screens {
namespace {

// The shelf starts this far below the top of the panel and takes all the height that is left.
constexpr float kBenchHeight = 1010.0f;
constexpr float kShelfTop = 84.0f;  // its title above the sockets
constexpr float kBenchSpread = 0.9f;
// Distance of a material from the centre line, on either side. The key piece is between the two,
// at 0.
constexpr float kMaterialX = 330.0f;
constexpr float kMaterialY = 670.0f;

GearUpgradeItemItem& AddFuseCell(kit::Parent parent, const Place& place) {
    const PieceParts piece = Piece(parent, place);
    auto& cell = piece.frame.GetObject().AddComponent<GearUpgradeItemItem>();
    cell.frame = piece.frame;
    cell.icon = piece.icon;
    cell.selectButton = Pressable(piece.frame);
    cell.levelText = Footer(piece.frame);
    // The lock, the tick and the choices start hidden, so a new cell shows just its piece.
    cell.locked = kit::Hidden(kit::Picture(piece.frame, "ui/card_plain", at::Fill(), kit::kInk));
    cell.equipmentGO = EquippedMark(piece.frame);
    cell.tick = kit::Hidden(kit::Icon(piece.frame, "icons/check", at::Sized(120, 120))).GetObject();

    // Both buttons are children of this shade, so showing or hiding it takes them along.
    const Image& choices = kit::Hidden(kit::Picture(piece.frame, "ui/card_plain", at::Fill(), kit::kShade));
    cell.choosePanel = choices.GetObject();
    cell.chooseButton = widgets::ExplorerButton(choices, "CHOOSE", Tone::Green, at::Center(0, 53, 206, 100));
    cell.infoButton = widgets::ExplorerButton(choices, "INFO", Tone::Blue, at::Center(0, -53, 206, 100));
    return cell;
}

Object& BuildCandidate(Transform* parent) {
    return AddFuseCell(parent, at::Sized(kCellSize.x, kCellSize.y)).GetObject();
}

// `side` is -1 for the left one and 1 for the right one.
GearUpgradeItemItem& AddMaterialSlot(kit::Parent bench, float side) {
    // The plus stands halfway between the key piece and the material: at 165 when the material is
    // at 330.
    kit::Label(bench, "+", 110, at::Top(side * kMaterialX / 2, kMaterialY, 90, 120), kit::kGold);
    GearUpgradeItemItem& slot = AddFuseCell(bench, at::Top(side * kMaterialX, kMaterialY, 210, 210));
    // Set for the bench's slots alone; a candidate on the shelf is built without an empty mark.
    slot.emptyMark =
        kit::PlainLabel(slot, "?", 130, at::Center(0, 18, 140, 150), kit::kInk.WithAlpha(0.5f)).GetObject();
    return kit::Named(side < 0.0f ? "First Material" : "Second Material", slot);
}

GearItemSelectUpgrade& AddBench(kit::Parent parent) {
    auto& bench = kit::Box(parent, "Bench").GetObject().AddComponent<GearItemSelectUpgrade>();
    const PieceParts result = Piece(bench, at::Top(0, 310, 280, 280));
    const TagParts resultTag = RarityTag(result.frame, at::Bottom(0, 12, 230, 62));
    bench.bgResult = result.frame;
    bench.iconResult = result.icon;
    bench.tagResult = resultTag.chip;
    bench.tagResultName = resultTag.name;
    kit::Icon(bench, "icons/upgrade", at::Top(0, 516, 76, 76));

    // The fields ending in 1 belong to the key piece in the middle. Those ending in 2 and 3 below
    // are the left and the right material.
    const PieceParts key = Piece(bench, at::Top(0, kMaterialY, 210, 210));
    const TagParts keyTag = RarityTag(key.frame, at::Bottom(0, 20, 176, 52));
    bench.bgResult1 = key.frame;
    bench.iconResult1 = key.icon;
    bench.tagResult1 = keyTag.chip;
    bench.tagResultName1 = keyTag.name;

    bench.gearUpgradeItemSelected2 = AddMaterialSlot(bench, -1.0f);
    bench.gearUpgradeItemSelected3 = AddMaterialSlot(bench, 1.0f);
    return bench;
}

Object& AddMaterialGlow(kit::Parent parent, float side) {
    // Has the same centre as the material slot on that side. At 460 across against 210, the rays
    // show all around it.
    return kit::Rays(parent, at::Top(side * kMaterialX, kMaterialY, 460, 460), kit::kGold).GetObject();
}

void AddRankChange(GearUpgradeSuccesPanel& panel) {
    panel.rankPoint = kit::Box(panel, "Rank Point", at::Center(0, 40, 0, 0));
    // The two tags and the arrow are children of this box, so moving it moves the whole row. A
    // tag's inner edge is at 220 - 145 = 75 and the arrow ends at 42, which leaves a gap of 33.
    RectTransform& change = kit::Box(panel, "Rank", at::Sized(0, 0));
    panel.rankTrans = change;
    const TagParts before = RarityTag(change, at::Center(-220, 0, 290, 80));
    panel.oldTag = before.chip;
    panel.oldTagName = before.name;
    kit::Icon(change, "icons/arrow_right", at::Sized(84, 84));
    const TagParts after = RarityTag(change, at::Center(220, 0, 290, 80));
    panel.newTag = after.chip;
    panel.newTagName = after.name;
}

}  // namespace

Object& BuildFusePanel(Transform* parent) {
    // Static, so the template is made once, on the first call, and outlives the panels whose lists
    // use it.
    static const ObjectTemplate candidate("Candidate", &BuildCandidate);
    auto& panel = NewFrame<GearUpgradePanel1>(parent);
    DressPanel(panel, Color::Hex(0x6A48B8), 310);
    panel.backButton = PanelHeader(panel, "FUSION", Tone::Blue);

    auto& list = panel.GetObject().AddComponent<GearUpgradeItemContainer>();
    // The glows are added before the bench, which puts them behind its slots.
    list.fuseLEffect = AddMaterialGlow(panel, -1.0f);
    list.fuseREffect = AddMaterialGlow(panel, 1.0f);
    list.gearItemSelectUpgrade = AddBench(panel);
    list.upgradeButton = widgets::ExplorerButton(panel, "FUSE", Tone::Gold, at::Top(0, 896, 460, 150));

    const RectTransform& shelf = Shelf(panel, at::Fill(0, kBenchHeight, 0, 0));
    kit::PlainLabel(shelf, "Choose two pieces to use up", 40, at::TopBand(54, 60, 40), kit::kMuted);
    constexpr int kSockets = 12;
    // The cells go into the content of the scrolling grid, not into the grid itself.
    list.container = CellGrid(shelf, at::Fill(0, kShelfTop, 0, 0), kSockets).content;

    // A taller screen makes the panel taller by all that it adds: the bench spreads over a share of it, and the shelf
    // keeps room for its three rows.
    for (const Transform* piece : list.gearItemSelectUpgrade->GetTransform().Children()) {
        // Handles the direct children of the bench, whose own children move with them. It has to
        // run after AddBench, and a piece added to the bench later would not be spread.
        kit::SpreadOnTallScreens(RectOf(piece->GetObject()), kBenchSpread);
    }
    // These belong to the panel, not the bench, so the loop above misses them. They need the same
    // share, or the glows would part from their slots on a tall screen.
    for (const Object* piece : {list.fuseLEffect.Get(), list.fuseREffect.Get(), &list.upgradeButton->GetObject()}) {
        kit::SpreadOnTallScreens(RectOf(*piece), kBenchSpread);
    }
    kit::SpreadAndStretchOnTallScreens(shelf, kBenchSpread);
    list.itemPrefab = candidate;
    panel.gearUpgradeItemContainer = list;
    return panel.GetObject();
}

Object& BuildFuseResultPanel(Transform* parent) {
    auto& panel = NewFrame<GearUpgradeSuccesPanel>(parent);
    DressStages(panel, 360, at::Center(0, -310, 840, 460));
    // topTrans and statsTrans are created by DressStages, so it has to come before anything that
    // is placed on them.
    const Transform& top = *panel.topTrans;
    panel.glowEffect = {kit::Rays(top, at::Sized(1000, 1000), kWhite.WithAlpha(0.45f)),
                        kit::Picture(top, "ui/glow", at::Sized(760, 760), kWhite.WithAlpha(0.7f))};
    kit::Ribbon(top, "RANK UP!", Tone::Gold, at::Center(0, 320, 600, 140));
    const PieceParts piece = Piece(top, at::Sized(360, 360));
    // An inset of 36 on each side leaves 360 - 72 = 288 for the icon.
    kit::Move(piece.icon, at::Fill(36));
    panel.frame = piece.frame;
    panel.icon = piece.icon;

    AddRankChange(panel);
    // The same size as the stats box given to DressStages above, so the rows fill it exactly.
    panel.gearDetailItemStats = StatRows(*panel.statsTrans, at::Sized(840, 460));
    return panel.GetObject();
}

}  // namespace gear_screens
