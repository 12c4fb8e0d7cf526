/*
 * Builds the cell for one dropped card and offers it as a template, which the complete page takes
 * as its card prefab. BuildCardCell lays out the frame and passes its parts to the
 * DroppedCardPanel on that frame; AddProgress does the same for the bottom strip. Texts and the
 * preview start empty.
 */
#include "content/run_pages/page_parts.h"
#include "run/pages/dropped_card_panel.h"

using Corvane::Brakkan::DroppedCardPanel;

namespace run_pages {
namespace {

// The bar, the button that follows it and the note that follows the button share one place.
void AddProgress(DroppedCardPanel& cell) {
    RectTransform& progress = kit::Box(cell, "Progress", at::BottomBand(68.0f, 96.0f, 22.0f));
    cell.progressPanelObject = progress.GetObject();

    const widgets::SlicedBarParts bar = widgets::SlicedBar(progress, kit::Tone::Green, at::MiddleBand(0.0f, 64.0f));
    // The cell gets the objects of the bar, the button and the note as well as their contents,
    // because the three overlap and have to be switched separately.
    cell.progressFillbarObject = bar.frame.GetObject();
    cell.progressFillbarImage = bar.fill;
    cell.progressFillbarText = bar.label;

    Button& equip = kit::Button(progress, "EQUIP", kit::Tone::Green, at::MiddleBand(0.0f, 96.0f));
    equip.onClick.Add(&cell, &DroppedCardPanel::OnEquipButtonClicked);
    cell.progressEquipButtonObject = equip.GetObject();
    cell.progressEquipButtonText = kit::PartsOf(equip).label;

    cell.progressEquipedObject = kit::Label(progress, "EQUIPPED", 44.0f, at::Fill(), kit::kGreen).GetObject();
}

Object& BuildCardCell(Transform* parent) {
    Image& frame = kit::Card(parent, at::Sized(400.0f, 456.0f));
    GroupOf(frame);
    auto& cell = frame.GetObject().AddComponent<DroppedCardPanel>();
    cell.titleText = kit::Label(frame, "", 46.0f, at::TopBand(48.0f, 60.0f, 20.0f));

    // Places are given by their middle. Counted from the top of the 456 units, the title takes 18
    // to 78, this tile 86 to 286, the rarity 291 to 335 and the progress strip 340 to 436, so a
    // taller part needs the others moved.
    Image& tile = kit::Card(frame, at::TopBand(186.0f, 200.0f, 22.0f));
    kit::Picture(tile, "ui/glow", at::Sized(300.0f, 190.0f), kWhite.WithAlpha(0.7f));
    cell.weaponBackgroundImage = tile;
    cell.weaponPreviewImage = kit::Icon(tile, "", at::Fill(8.0f));
    cell.rarityText = kit::Label(frame, "", 34.0f, at::TopBand(313.0f, 44.0f, 20.0f));

    AddProgress(cell);
    return frame.GetObject();
}

}  // namespace

ObjectTemplate CardCell() {
    return {"Dropped Card", &BuildCardCell};
}

}  // namespace run_pages
