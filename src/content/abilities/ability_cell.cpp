/*
 * Builds a menu cell of 316 by 400 units whose whole frame is the button, with a tap going to the
 * component on that same frame. The icon and the name start blank.
 */
#include "content/abilities/abilities.h"
#include "content/kit/kit.h"
#include "player/abilities/shop/ability_panel_ui.h"

using Corvane::Brakkan::AbilityPanelUI;

namespace {

Object& BuildCell(Transform* parent) {
    Image& frame = kit::Card(parent, at::Sized(316, 400), kWhite);
    auto& cell = frame.GetObject().AddComponent<AbilityPanelUI>();
    cell.frame = frame;
    cell.AbilityBg = kit::Icon(frame, "", at::Top(0, 150, 250, 250));
    // The name hangs on the plate, so its inset of 12 counts from the plate's edges.
    cell.AbilityName = kit::PlainLabel(kit::Card(frame, at::BottomBand(58, 88, 12), kit::kCream), "", 42, at::Fill(12));
    kit::MakeTappable(frame).onClick.Add(&cell, &AbilityPanelUI::OnPanelClicked);
    return frame.GetObject();
}

}  // namespace

ObjectTemplate AbilityCellTemplate() {
    return {"Ability Cell", &BuildCell};
}
