#pragma once

// The Menu scene's own pieces. Pages and panels that are built elsewhere need only menu_parts.h.

#include "content/menu/menu_parts.h"

namespace Corvane::Brakkan {
class LevelProgressionPanel;
class PedestalBehavior;
}  // namespace Corvane::Brakkan

// Registers a template for each city of data/cities.json.
void RegisterCities();
// Registers "Level Marker" and "Boss Marker", which the game settings name.
void RegisterLevelMarkers();

struct MenuStage {
    MenuCamera& camera;
    Corvane::Brakkan::PedestalBehavior& pedestal;
    Object& stand;  // the pedestal, with the character on it and its power plate
};

// All of the scene that is in 3D but for the city, and its music, as data/menu.json sets them.
MenuStage BuildMenuStage();

// The main menu's page, with empty panels and without side and tab buttons.
MenuParts BuildMainMenu(Corvane::UIController& ui, const MenuStage& stage, Object& controllers);
// Its strip of levels, in the lower part of `header`.
Corvane::Brakkan::LevelProgressionPanel& BuildLevelStrip(kit::Parent header);
// Its sliding panels, and over them the bar with their buttons.
PanelManager& BuildSlidingPanels(Corvane::UIMainMenu& mainMenu);

void BuildCityCompletePage(const MenuParts& menu);
void BuildSettingsPage(const MenuParts& menu);
