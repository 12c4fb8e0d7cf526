#pragma once

#include "engine/scene/object.h"

class Text;

// Shows the energy and, below the cap, the time until the next refill.
class EnergyUI : public Component {
public:
    Ref<Text> energyText;
    Ref<Text> refillTimerText;
    bool IsMenu = false;  // "15 / 20" in place of "15"

    void OnEnable() override { Redraw(); }
    void OnFrame() override { Redraw(); }

private:
    void Redraw();
};
