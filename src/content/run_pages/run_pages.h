#pragma once

namespace Corvane {
class UIController;
}

// Builds the Game scene's three pages (in-run, level-complete and game-over) on its main canvas. The scene adds the
// hint layer afterwards.
void BuildRunPages(Corvane::UIController& ui);
