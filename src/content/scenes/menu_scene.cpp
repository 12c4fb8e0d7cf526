#include "content/abilities/abilities.h"
#include "content/effects/scene_particles.h"
#include "content/gear/gear_screens.h"
#include "content/hub/hub.h"
#include "content/menu/menu_builders.h"
#include "content/rewards/reward_screens.h"
#include "content/scenes/scenes.h"
#include "content/upgrades/upgrade_pages.h"
#include "menu/main_menu_controller.h"
#include "menu/panels/equipment_manager.h"
#include "player/characters/characters_controller.h"
#include "player/characters/pedestal_behavior.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/experience/experience_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// The menu's controller finds the others on its own object, and sets them up in their order.
MainMenuController& BuildControllers() {
    Object& object = Object::Create("Main Menu Controller");
    object.AddComponent<WeaponsController>();
    object.AddComponent<ExperienceController>();
    object.AddComponent<CharactersController>();
    object.AddComponent<BalanceController>();
    AddParticlesController(object, "Menu");
    return object.AddComponent<MainMenuController>();
}

// What the four sliding panels show.
void FillPanels(const MenuParts& menu) {
    // The chest and energy unlockers.
    BuildRewardsPanel(menu);

    // The progression track, and its experience bar.
    BuildTrackPanel(menu);

    BuildAbilityPanel(menu);

    // The gear.
    BuildGearScreens(PanelBackdrop(menu.Panel(PanelManager::kEquipmentPanel)));
}

// The other pages, each with the tab button or side button that leads to it. Later ones are drawn over earlier ones.
void AddPages(const MenuParts& menu) {
    // Pages that lie over a sliding panel.
    BuildAbilityPage(menu);
    widgets::Page<EquipmentManager>(menu.ui, "Equipment");

    // Pages that replace the main menu, behind its tab buttons.
    BuildCharacterPage(menu);
    BuildWeaponPage(menu);
    BuildStorePage(menu);

    // Windows behind its side buttons.
    AddHub(menu);

    // Dialogs over everything.
    BuildCharacterSuggestionPage(menu);
    BuildCityCompletePage(menu);
    BuildSettingsPage(menu);
}

}  // namespace

void BuildMenuScene() {
    MainMenuController& controller = BuildControllers();
    const MenuStage stage = BuildMenuStage();
    UIController& ui = widgets::MainCanvas();
    controller.uiController = ui;
    controller.pedestalBehavior = stage.pedestal;

    const MenuParts menu = BuildMainMenu(ui, stage, controller.GetObject());
    FillPanels(menu);
    AddPages(menu);
    widgets::HintLayer(ui);
}
