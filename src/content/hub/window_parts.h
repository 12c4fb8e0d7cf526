#pragma once

// What the hub's windows are made of.

#include "content/kit/kit.h"

namespace Nimbrel {
class DailyRewardsWindow;
class PrizeWindow;
class SpinWheelController;
}  // namespace Nimbrel

struct HubWindowParts {
    Object& root;
    Image& panel;
    Button& close;
};

// A hidden dialog that pops up, and has the gamepad while it is open.
HubWindowParts HubWindow(kit::Parent parent, std::string name, std::string_view title, kit::Tone tone, Vector2 size);

struct PrizePanelParts {
    Object& root;
    Image& icon;
    Text& count;
};

// A hidden card that pops up with a prize. It takes no taps, so the window's buttons go on working beside it.
PrizePanelParts PrizePanel(kit::Parent parent, std::string_view heading, const Place& place);

// Gives a window that pays coins such a card, and the player's balance on its panel, placed as at::Top places: over
// the dimmer the balance would lie on the menu's own counters.
void AddPrizeDisplay(Nimbrel::PrizeWindow& window, const Image& panel, std::string_view heading, const Place& place,
                     Vector2 balanceAt);

Nimbrel::DailyRewardsWindow& BuildDailyRewardsWindow(kit::Parent parent);
Nimbrel::SpinWheelController& BuildSpinWheelWindow(kit::Parent parent);
