/*
 * Runs all the game's registrations in a fixed order: animations and effects are loaded first,
 * then come the modules and object templates, and the scenes last. Scene builders are passed as
 * functions, so no scene is built here.
 */
#include "content/content.h"

#include "content/abilities/abilities.h"
#include "content/ads/test_ad_screens.h"
#include "content/drops/chests.h"
#include "content/drops/pickups.h"
#include "content/enemies/boss_templates.h"
#include "content/enemies/enemy_templates.h"
#include "content/init_modules.h"
#include "content/menu/menu_builders.h"
#include "content/player/player_content.h"
#include "content/run/room_pieces.h"
#include "content/scenes/scenes.h"
#include "content/widgets/widgets.h"
#include "content/worlds/scenery.h"
#include "engine/animation/animation_library.h"
#include "engine/particles/effects.h"
#include "engine/scene/scene.h"

void RegisterContent() {
    AnimationLibrary::LoadAll();
    Effects::LoadAll();
    RegisterInitModules();
    widgets::RegisterSystemMessage();
    widgets::RegisterTransitionCover();
    RegisterTestAdScreens();
    RegisterScenery();
    RegisterCities();
    RegisterLevelMarkers();
    RegisterRoomPieces();
    RegisterPickups();
    RegisterChests();
    RegisterPlayerTemplates();
    RegisterAbilityEffects();
    RegisterEnemyTemplates();
    RegisterBossTemplates();

    // The program starts in the first scene, which loads the one after it.
    Scene::Register("Init", &BuildStartupScene);
    // A new scene belongs after "Init". The main function loads scene 0, and being registered
    // first is what makes "Init" that scene.
    Scene::Register("Menu", &BuildMenuScene);
    Scene::Register("Game", &BuildGameScene);
}
