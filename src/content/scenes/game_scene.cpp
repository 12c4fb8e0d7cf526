/*
 * Assembles the scene in which a run is played: one object that carries the controllers, then the
 * camera rig, the interface and the path arrows. BuildControllers returns the game controller, and
 * BuildGameScene links the camera and the interface to it through its fields.
 */
#include "content/controls/camera_rig.h"
#include "content/effects/floating_texts.h"
#include "content/effects/scene_particles.h"
#include "content/player/player_content.h"
#include "content/run/room_pieces.h"
#include "content/run_pages/run_pages.h"
#include "content/scenes/scenes.h"
#include "content/widgets/widgets.h"
#include "enemies/enemy_controller.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/experience/experience_controller.h"
#include "run/game_controller.h"
#include "run/tutorial/tutorial_controller.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// The game controller finds the others on its own object, and sets them up in their order.
GameController& BuildControllers() {
    Object& object = Object::Create("Game Controller");
    // The order of these calls is the order of setup, so moving a line changes which controllers
    // are ready before it.
    object.AddComponent<TutorialController>();
    AddParticlesController(object, "Game");
    AddFloatingTextController(object);
    object.AddComponent<ExperienceController>();
    object.AddComponent<CharactersController>();
    object.AddComponent<WeaponsController>();
    object.AddComponent<BalanceController>();
    object.AddComponent<EnemyController>();
    AddPlayerEffects(object);
    return object.AddComponent<GameController>();
}

UIController& BuildInterface() {
    UIController& ui = widgets::MainCanvas();
    BuildRunPages(ui);
    // Added after the pages, so that the hints are drawn over them.
    widgets::HintLayer(ui);
    return ui;
}

}  // namespace

void BuildGameScene() {
    GameController& game = BuildControllers();
    game.cameraController = BuildCameraRig();
    game.uiController = BuildInterface();
    BuildPathArrows();
}
