#pragma once

namespace Corvane {

// Gives the run up: covers the screen over `coverTime` seconds, unloads the level and opens the menu. Nothing is saved.
void LeaveRun(float coverTime);

}  // namespace Corvane
