#pragma once

// The pieces that the gear and ship screens share, and the builders of those screens.

#include "content/widgets/widgets.h"
#include "gear/screens/staged_frame.h"
#include "gear/screens/stat_rows.h"

namespace gear_screens {

inline constexpr Color kStageBlue = Color::Hex(0x4A6BCB);
inline constexpr Color kWell = Color::Hex(0x222752);  // a hollow in a panel
inline constexpr Vector2 kCellSize{226.0f, 226.0f};
inline constexpr float kCellSpacing = 28.0f;
// Backdrops reach this far beyond a panel, behind the menu's bars and any notch.
inline constexpr float kBleed = 450.0f;

// ---- Frames

using FrameAnimation = GameSystem::Common::UI::FerrowAnimation;

// Fades a frame in or out while it slides by `way`.
FrameAnimation& Slide(FerrowFrame& frame, bool isShowing, Vector2 way);

// The root of a frame that fills its stack's rectangle.
template <class F>
F& NewFrame(Transform* parent) {
    Object& root = kit::Box(parent, "Frame").GetObject();
    root.AddComponent<CanvasGroup>();
    return root.AddComponent<F>();
}

// Makes a panel rise over the one below it, on a backdrop with turning rays that lie `raysY` below its top.
void DressPanel(FerrowFrame& frame, Color color, float raysY);
// A panel's title, and the arrow named "Back" beside it.
ButtonBase& PanelHeader(FerrowFrame& frame, std::string_view title, kit::Tone tone);
// The dark lower part of a panel, which goes on behind the menu's bar.
RectTransform& Shelf(kit::Parent panel, const Place& place);

struct PopupParts {
    Image& backdrop;
    Image& panel;
    Text& title;
    ButtonBase& closeButton;
};

// Makes a frame a dialog that pops up.
PopupParts DressPopup(FerrowFrame& frame, std::string_view title, kit::Tone tone, Vector2 size);
// Gives a celebration its backdrop, its two groups with their points, and its tap to go on. The top group ends `topY`
// above the middle, and the stats lie at `stats`.
void DressStages(StagedFrame& frame, float topY, const Place& stats);

// ---- Pieces

// Makes a picture and all on it a button that shrinks when pressed.
ButtonBase& Pressable(Image& image);
// A button with an icon before its text.
ButtonExplorer& IconTextButton(kit::Parent parent, std::string_view icon, std::string_view text, kit::Tone tone,
                               const Place& place);
Image& Well(kit::Parent parent, const Place& place);
Text& Aligned(Alignment alignment, Text& text);
// An icon and a number on a dark pill.
Text& StatPill(kit::Parent parent, std::string_view icon, const Place& place, Color color = kWhite);
GearUI::Sparks& SparkSource(kit::Parent parent, const Place& place = at::Sized(0, 0));
// A grid of as many cells a row as fit, over hollows for its first `sockets` cells, so that a short list does not float
// in an empty panel.
ScrollRect& CellGrid(kit::Parent parent, const Place& place, int sockets = 0);

struct PieceParts {
    Image& frame;
    Image& icon;
};

// A rarity's tile with a piece's icon, which leaves room for a footer.
PieceParts Piece(kit::Parent parent, const Place& place);
// The dark label at the foot of a tile.
Text& Footer(kit::Parent tile, float width = 136.0f);
// The white outline and the green label of a piece that is worn.
Object& EquippedMark(kit::Parent tile);

struct TagParts {
    Image& chip;
    Text& name;
};

// A rarity's name on its colour.
TagParts RarityTag(kit::Parent parent, const Place& place);
// A column with a row for each secondary stat that a piece can have, 460 high.
std::vector<Ref<GearDetailItemStat>> StatRows(kit::Parent parent, const Place& place);
const ObjectTemplate& GearCellTemplate();

// ---- Screens

Object& BuildGearPanel(Transform* parent);
Object& BuildDetailPopup(Transform* parent);
Object& BuildSlotPopup(Transform* parent);
Object& BuildAssignPopup(Transform* parent);
Object& BuildMaterialPopup(Transform* parent);
Object& BuildFusePanel(Transform* parent);
Object& BuildFuseResultPanel(Transform* parent);
Object& BuildShipPanel(Transform* parent);
Object& BuildShipEnhancePopup(Transform* parent);
Object& BuildShipEvolutionPopup(Transform* parent);

}  // namespace gear_screens
