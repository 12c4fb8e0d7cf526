#pragma once

// The Menu scene's screens that hand out rewards.

#include "content/menu/menu_parts.h"

class ImageFlipEffect;

namespace Corvane {
class ExperienceUIController;
}

// Fills the first sliding panel with the chest and energy unlockers and the video button for coins.
void BuildRewardsPanel(const MenuParts& menu);
// Fills the second with the progression track, and adds the experience bar and the overlay that reveals a purchase.
void BuildTrackPanel(const MenuParts& menu);
// The store's page and its tab button.
void BuildStorePage(const MenuParts& menu);

// ---- What those are made of

void BuildExperienceBar(const MenuParts& menu, Corvane::ExperienceUIController& controller);
ImageFlipEffect& BuildRevealOverlay(const MenuParts& menu);

// Covers a sliding panel with its colour and faint rays, and gives the room between the two bars.
RectTransform& SunburstBackdrop(RectTransform& panel, Color color);
// A tile with a glowing picture on it. Gives the picture.
Image& PrizeTile(kit::Parent parent, std::string_view picture, kit::Tone tone, const Place& place);
// A toast that stands out from cream cards.
LockbarNotify& ToastOverCards(const MenuParts& menu);
// Swells into view whenever it is activated.
void PopInWhenShown(const Component& piece);
