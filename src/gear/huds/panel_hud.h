#pragma once

#include "ui/frames/hud.h"

class GearPanel;

// The stack of the gear page's panels, with the gear panel at its bottom.
class PanelHUD : public GameSystem::Common::UI::SingleHUD<PanelHUD> {
public:
    // Loaded, but not shown, if it has never been opened.
    GearPanel* Gear();

    // The last panel is never closed: going back from it twice in a row sends the application to the background.
    void Back() override;

    void OnStart() override;

private:
    void OnLoadHomeScene() {}  // no panel has to react

    Ref<GearPanel> gear;
    bool exiting = false;
};
