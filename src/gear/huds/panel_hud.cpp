/*
 * Looks up the gear panel once and keeps it, and handles the back action on the last panel.
 */
#include "gear/huds/panel_hud.h"

#include "core/events/event_dispatcher.h"
#include "engine/device/device.h"
#include "gear/screens/gear_panel.h"

void PanelHUD::OnStart() {
    HUD::OnStart();
    Halvek::EventDispatcher::Instance().AddListener(EventKey::OnLoadHomeScene, {this, &PanelHUD::OnLoadHomeScene});
}

GearPanel* PanelHUD::Gear() {
    if (!gear) gear = GetFrame<GearPanel>();
    return gear;
}

void PanelHUD::Back() {
    constexpr float kSecondPressWindow = 2.0f;  // real seconds
    if (GetActiveFrameCount() != 1) return HUD::Back();
    // Presses at 0 and 1.5 seconds leave for the background. At 0 and 2.5 the flag has lapsed, so
    // the second press only sets it again.
    if (exiting) return Device::Current().MoveTaskToBack(true);

    exiting = true;
    Motion::After(kSecondPressWindow, {this, [this] { exiting = false; }}).SetRealTime();
}
