/*
 * Builds the main gear panel: a stage with the character, the equipped pieces and the stats at the
 * top, and a shelf with tabs and a scrolling grid of gear below. The stage takes a fixed height
 * and the shelf the rest. One table of gear kinds names both the slots and the tabs, and its order
 * ties a tab to its GearMenuType. The functions that add a part store its components in the
 * panel's fields.
 */
#include "content/gear/gear_parts.h"
#include "gear/screens/gear_panel.h"
#include "ui/frames/frame_buttons.h"

using kit::Tone;

namespace gear_screens {
namespace {

constexpr float kStageHeight = 760.0f;
constexpr float kTabBarHeight = 148.0f;

struct GearKind {
    std::string_view name;
    std::string_view icon;
};

// In the order of the tabs.
constexpr std::array<GearKind, 4> kKinds{
    {{"Weapon", "icons/gun"}, {"Chest", "icons/vest"}, {"Boot", "icons/boot"}, {"Head", "icons/helmet"}}};

GearSlotItem& AddSlot(kit::Parent stage, const GearKind& kind, float x, float y) {
    constexpr float kSize = 200.0f;
    Image& socket = kit::Panel(stage, at::Top(x, y, kSize, kSize), kit::kPanel);
    kit::Label(socket, kind.name, 38, at::Top(0, -26, kSize, 48));  // part of the slot, which it names
    socket.GetObject().SetName(fmt::format("{} Slot", kind.name));
    auto& slot = socket.GetObject().AddComponent<GearSlotItem>();
    slot.selectButton = Pressable(socket);
    // The kind's icon lies under the piece, which is as large as the socket and so covers it.
    slot.bgBottom = kit::Icon(socket, kind.icon, at::Center(0, 16, 120, 120));

    const PieceParts piece = Piece(socket, at::Sized(kSize, kSize));
    slot.bgGear = piece.frame;
    slot.iconGear = piece.icon;
    slot.levelText = Aligned(Alignment::Left, Footer(socket, 130));
    // Leaves 66 free at the left for the "Lv" below, which is centred at 40 and 44 wide and so
    // ends at 62.
    kit::Move(*slot.levelText, at::Fill(66, 0, 8, 0));
    kit::PlainLabel(slot.levelText->GetTransform().Parent(), "Lv", 32, at::Left(40, 0, 44, 48), kit::kMuted);
    slot.upgradeableGO = kit::Icon(socket, "icons/upgrade", at::TopRight(10, 10, 60, 60)).GetObject();
    return slot;
}

void AddStage(GearPanel& panel) {
    // Top places a box by its centre, so half the height puts the stage at 0 to 760, right where
    // the shelf begins.
    const RectTransform& stage = kit::Box(panel, "Equipment", at::Top(0, kStageHeight / 2, 1080, kStageHeight));
    kit::Label(stage, "GEAR", 76, at::Top(0, 44, 400, 90));
    // The last panel of the stack: going back from it twice in a row leaves the game.
    ButtonBase& back =
        widgets::ExplorerIconButton(stage, "Back", "icons/back", Tone::Navy, at::Top(-224, 44, 104, 100));
    back.GetObject().AddComponent<GameSystem::Common::UI::ButtonBack>();
    kit::Icon(stage, "decor/pedestal", at::Top(0, 620, 470, 200));
    kit::Icon(stage, "portraits/scout", at::Top(46, 364, 520, 520));

    auto& equipment = stage.GetObject().AddComponent<GearEquipment>();
    // The indexes are those of kKinds: shieldSlot shows Chest, coreSlot Boot and engineSlot Head.
    // Weapon is above Chest on the left, and Head above Boot on the right.
    equipment.weaponrySlot = AddSlot(stage, kKinds[0], -395, 160);
    equipment.shieldSlot = AddSlot(stage, kKinds[1], -395, 434);
    equipment.coreSlot = AddSlot(stage, kKinds[2], 395, 434);
    equipment.engineSlot = AddSlot(stage, kKinds[3], 395, 160);
    panel.gearEquipment = equipment;

    panel.attackValue = StatPill(stage, "icons/power", at::Top(-372, 604, 210, 70), kit::kGold);
    panel.hpValue = StatPill(stage, "icons/heart", at::Top(-372, 694, 210, 70));
    panel.openShipButton = IconTextButton(stage, "icons/ship", "SHIP", Tone::Gold, at::Top(378, 668, 250, 120));
}

// The tab's resting look is fixed. Its own background, icon and name are laid over that when it is chosen.
void AddTab(GearMenuBarScaler& bar, GearMenuType type) {
    // The values of GearMenuType must follow the order of kKinds from 0. A value past the end
    // makes at() throw instead of reading outside the table.
    const GearKind& kind = kKinds.at(static_cast<std::size_t>(type));
    // Shared by the resting and the chosen name, so that the second lies right over the first.
    const Place namePlace = at::Fill(88, 0, 14, 12);
    Image& face = kit::Picture(bar, "ui/button_navy", at::Sized(246, 104));
    face.GetObject().SetName(fmt::format("{} Tab", kind.name));
    kit::Icon(face, kind.icon, at::Left(52, 3, 60, 60));
    kit::Label(face, kind.name, 36, namePlace, kit::kMuted);

    auto& tab = face.GetObject().AddComponent<GearMenuBarItem>();
    tab.gearMenuType = type;
    tab.backgroundImage = kit::Picture(face, "ui/button_blue", at::Fill());
    tab.icon = kit::Icon(face, kind.icon, at::Left(52, 3, 60, 60));
    tab.mainName = kit::Label(face, kind.name, 44, namePlace);
    tab.noticeIcon = kit::Hidden(kit::Badge(face)).GetObject();
    // Both lists grow together, so the same index means the same tab in each.
    bar.menubarItems.emplace_back(tab);
    bar.toolTab.emplace_back(Pressable(face));
}

GearMenuBarScaler& AddTabBar(kit::Parent shelf) {
    // The shelf's top line is 8 high and centred on its edge, so it ends at 4. The band starts
    // there and runs to 152.
    const Image& band = kit::Picture(shelf, "", at::TopBand(kTabBarHeight / 2 + 4, kTabBarHeight), kWell);
    kit::Picture(band, "", at::BottomBand(0, 6), kit::kInk);
    Object& row = kit::Row(band, 14, at::Fill()).GetObject();
    row.AddComponent<GearMenuBarBoardLayout>();
    auto& bar = row.AddComponent<GearMenuBarScaler>();
    bar.diffHigh = 5.0f;
    bar.backgroundNormal = kit::kLightPanel;
    bar.backgroundOnFocus = kWhite;
    for (std::size_t tab = 0; tab < kKinds.size(); ++tab) AddTab(bar, static_cast<GearMenuType>(tab));
    return bar;
}

void AddGrid(GearPanel& panel, kit::Parent shelf) {
    constexpr int kSockets = 20;
    // The line under the tabs is 6 high and centred on the band's lower edge at 152, so it ends at
    // 155, which is kTabBarHeight + 7. The grid begins there.
    const Place place = at::Fill(0, kTabBarHeight + 7, 0, 0);
    ScrollRect& scroll = kit::Named("Gear Grid", CellGrid(shelf, place, kSockets));
    auto& grid = scroll.GetObject().AddComponent<GearContainer>();
    grid.scrollRect = scroll;
    grid.container = scroll.content;
    grid.itemPrefab = GearCellTemplate();
    panel.gearContainer = grid;

    // Takes the same place as the grid and is added after it, so it covers the empty sockets while
    // it is shown.
    const Image& cover = kit::Picture(shelf, "", place, kit::kPanel);
    kit::Icon(cover, "icons/chest", at::Center(0, 110, 220, 220));
    // Left empty here; the panel holds the label so that the text can be set later.
    panel.noItemText = kit::Label(cover, "", 56, at::MiddleBand(-60, 80, 60));
    kit::PlainLabel(cover, "Open chests to find more gear.", 38, at::MiddleBand(-135, 60, 60), kit::kMuted);
    panel.backgroundNoItem = cover.GetObject();
}

}  // namespace

Object& BuildGearPanel(Transform* parent) {
    constexpr Vector2 kRightwards{60.0f, 0.0f};
    auto& panel = NewFrame<GearPanel>(parent);
    DressPanel(panel, kStageBlue, 400);
    // These come on top of the pair that DressPanel has set. Left to right, a panel being shown
    // moves from -60 to 0 and one being hidden from 0 to 60, so two panels that change places move
    // the same way.
    panel.showLeftToRight = Slide(panel, true, kRightwards);
    panel.showRightToLeft = Slide(panel, true, -kRightwards);
    panel.hideLeftToRight = Slide(panel, false, kRightwards);
    panel.hideRightToLeft = Slide(panel, false, -kRightwards);
    panel.SetAnimShow(false);
    panel.SetAnimHide(true);

    AddStage(panel);
    // The top inset equals the height of the stage, so the two meet without a gap and a taller
    // screen lengthens the shelf.
    const RectTransform& shelf = Shelf(panel, at::Fill(0, kStageHeight, 0, 0));
    panel.gearMenuBar = AddTabBar(shelf);
    AddGrid(panel, shelf);
    return panel.GetObject();
}

}  // namespace gear_screens
