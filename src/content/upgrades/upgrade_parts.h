#pragma once

// What the character page and the weapon page are both made of.

#include "content/menu/menu_parts.h"
#include "menu/upgrades/ui_upgrades_abstract_page.h"
#include "platform/controls/ui_gamepad_button.h"

namespace upgrades {

// Gives a page its coin counter and its sheet with an empty row, and has the camera close in while it shows.
void AddSheet(const MenuParts& menu, Corvane::UpgradesPageBase& page, RectTransform& safeArea, std::string_view title,
              Corvane::UIGamepadButtonTag tag);

// A blank card that can be tapped.
Button& Card(Transform* parent);
// These two are laid over a card, in this order: its dark face while it is locked, and its name.
Image& LockedFace(kit::Parent card);
Text& Title(kit::Parent card);
// Adds the power line and, over everything, the mark of the selected card.
void FinishCard(Corvane::UIUpgradeAbstractPanel& card);

// Places on a card.
Place WindowPlace();
Place ProgressPlace();
Place FooterPlace();

// The frame of a card's picture.
Image& Window(kit::Parent card, Color color);

struct BuyParts {
    Button& button;
    Text& caption;
    Image& currency;
    Text& price;
};

// Named "Upgrade Button".
BuyParts BuyButton(kit::Parent card, Corvane::UIGamepadButtonTag tag);
// What takes its place at the last level. The label's parent is the plate.
Text& MaxedPlate(kit::Parent card, std::string_view text);

}  // namespace upgrades
