#pragma once

#include "content/kit/kit.h"

// The two frame stacks with all the gear and ship screens, none of them shown yet. The panels fill `body`, which is at
// least 1080 x 1600, and their backdrops reach above and below it. The popups lie over the whole screen.
void BuildGearScreens(kit::Parent body);
