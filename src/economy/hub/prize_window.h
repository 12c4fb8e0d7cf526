#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"

namespace Nimbrel {

// What the daily rewards and the wheel share: they pay coins, and show what was won on a panel for a while. The panel
// is optional, and the coins never depend on it.
class PrizeWindow : public Component {
public:
    Ref<Object> ResultPanel;
    Ref<Image> ResultIcon;
    Ref<Text> ResultCount;

    void HideResult();

    // Closing the window ends the wait that would have hidden the panel.
    void OnDisable() override { HideResult(); }

protected:
    void Pay(Sprite icon, int coins);
    void ShowResultPanel(float seconds);

private:
    Routine HideResultAfter(float seconds);

    RoutineHandle hiding;
};

}  // namespace Nimbrel
