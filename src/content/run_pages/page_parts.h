#pragma once

// The builders behind BuildRunPages, and the pieces that they share.

#include "content/widgets/widgets.h"
#include "engine/scene/object_template.h"
#include "run/pages/dots_background.h"

namespace Corvane {
class UIGame;
}

namespace run_pages {

Corvane::UIGame& BuildGamePage(Corvane::UIController& ui);
// It also holds the in-run page's badge and reward panel, and links them there.
void BuildCompletePage(Corvane::UIController& ui, Corvane::UIGame& gamePage);
void BuildGameOverPage(Corvane::UIController& ui);

// The cell of a weapon whose cards were won.
ObjectTemplate CardCell();

// Covers the parent, and stops the pointer.
Corvane::DotsBackground Dots(kit::Parent parent, Color baseColor);
// The world's picture, faintly, over any screen from 9:21 to 3:4. The page gives it its sprite.
Image& FaintScenery(kit::Parent parent, Color tint);

CanvasGroup& GroupOf(const Component& piece);
Button& IconAndTextButton(kit::Parent parent, std::string_view icon, std::string_view text, kit::Tone tone,
                          const Place& place);

}  // namespace run_pages
