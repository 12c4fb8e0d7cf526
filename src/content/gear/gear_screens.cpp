/*
 * Sets up the two stacks that hold the gear and ship screens, one for panels and one for popups.
 * It hands them templates, which pair a frame type with the function that builds it, and calls
 * none of those functions itself.
 */
#include "content/gear/gear_screens.h"

#include "content/gear/gear_parts.h"
#include "gear/fusion/gear_upgrade_panels.h"
#include "gear/fusion/gear_upgrade_succes_panel.h"
#include "gear/huds/panel_hud.h"
#include "gear/huds/popup_hud.h"
#include "gear/screens/gear_panel.h"
#include "gear/screens/material_views.h"
#include "gear/screens/popups/assign_gear_popup.h"
#include "gear/screens/popups/gear_detail_item_popup.h"
#include "gear/screens/popups/gear_slot_item_detail_popup.h"
#include "gear/ship_screens/ship_evolution_popup.h"
#include "gear/ship_screens/ship_panel.h"

using GameSystem::Common::UI::FrameTemplate;
using namespace gear_screens;

// The type given to `Of` has to be the one that the builder passes to NewFrame, so change both
// together when a screen gets another class.
void BuildGearScreens(kit::Parent body) {
    constexpr int kPopupOrder = 200;  // above the menu's bars, below its hints

    auto& panels = kit::Box(body, "Panel HUD").GetObject().AddComponent<PanelHUD>();
    panels.frames = {FrameTemplate::Of<GearPanel>({"Gear Screen", &BuildGearPanel}),
                     FrameTemplate::Of<GearUpgradePanel1>({"Fuse Screen", &BuildFusePanel}),
                     FrameTemplate::Of<GearUpgradeSuccesPanel>({"Fuse Result", &BuildFuseResultPanel}),
                     FrameTemplate::Of<ShipPanel>({"Ship Screen", &BuildShipPanel})};

    // The popups get a canvas of their own, so that their drawing order does not depend on where
    // `body` stands among the menu's parts. The `order` below belongs to the stack and is separate
    // from the canvas order.
    auto& popups = widgets::TopCanvas(body, "Popup HUD", kPopupOrder).GetObject().AddComponent<PopupHUD>();
    popups.order = 1;
    popups.frames = {FrameTemplate::Of<GearDetailItemPopup>({"Gear Details", &BuildDetailPopup}),
                     FrameTemplate::Of<GearSlotItemDetailPopup>({"Slot Popup", &BuildSlotPopup}),
                     FrameTemplate::Of<AssignGearPopup>({"Assign Popup", &BuildAssignPopup}),
                     FrameTemplate::Of<GearMatrialDetailPopup>({"Material Popup", &BuildMaterialPopup}),
                     FrameTemplate::Of<ShipEnhancePopup>({"Enhance Popup", &BuildShipEnhancePopup}),
                     FrameTemplate::Of<ShipEvolutionPopup>({"Evolution Popup", &BuildShipEvolutionPopup})};
}
