#pragma once

// What the Menu scene hands to the builders of its pages and panels; see content/scenes/menu_scene.cpp.

#include "content/menu/menu_camera.h"
#include "content/widgets/widgets.h"
#include "menu/panels/menu_panel_button.h"
#include "menu/panels/panel_manager.h"
#include "menu/ui_main_menu.h"

struct MenuParts {
    static constexpr float kTopBarHeight = 150.0f;     // the counters, which lie over the sliding panels
    static constexpr float kBottomBarHeight = 170.0f;  // the panels' buttons, which do too

    Corvane::UIController& ui;
    Corvane::UIMainMenu& mainMenu;
    PanelManager& panels;
    MenuCamera& camera;
    Object& stand;        // the pedestal in front of the city, with the character and its power plate
    Object& controllers;  // the scene's controllers are all on this object

    RectTransform& experienceBar;  // an empty place of about 520 x 70 under the level strip
    RectTransform& sideButtons;
    RectTransform& dialogs;  // fills the main menu's page, over everything else on it
    // The icons of the counters, for things to fly to.
    Image& coinsIcon;
    Image& resourcesIcon;

    // One of the sliding panels, such as PanelManager::kTrackPanel. It is an empty rectangle as large as the safe area:
    // cover it with PanelBackdrop, and keep what is read or tapped clear of the two bars.
    RectTransform& Panel(int index) const { return *panels.panels.at(index).panel; }
};

// Covers a sliding panel to the screen's edges, and gives the room between the two bars.
RectTransform& PanelBackdrop(RectTransform& panel, Color color = kit::kPanel);

// The next button down the left edge, named after its text. kit::Badge suits it.
Button& AddSideButton(const MenuParts& menu, std::string_view text, std::string_view icon,
                      kit::Tone tone = kit::Tone::Violet);

// The tab buttons run down the right edge in this order.
enum class TabSlot { Characters, Weapons, Store };

// Makes a tab button's look, with its text, icon and gamepad button; LinkTabButton hands the look to a behaviour.
Button& BuildTabButton(const MenuParts& menu, TabSlot slot);
void LinkTabButton(Corvane::Brakkan::MenuPanelButton& tab, TabSlot slot);

// AddTabButton<MenuWeaponButton>(menu, TabSlot::Weapons). Its click switches the gamepad's MainMenu tag off.
template <class Kind>
Kind& AddTabButton(const MenuParts& menu, TabSlot slot) {
    Kind& tab = BuildTabButton(menu, slot).GetObject().template AddComponent<Kind>();
    LinkTabButton(tab, slot);
    return tab;
}
