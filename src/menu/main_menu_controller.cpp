/*
 * Brings the menu up in OnCreate in a strict order: the saved level, the controllers, the pages,
 * and last the first page. OnStart then marks the loading screen as ready to hide. LoadLevel
 * leaves the menu by writing the chosen level into the save and loading the game scene behind the
 * overlay.
 */
#include "menu/main_menu_controller.h"

#include "core/startup/game_loading.h"
#include "core/utilities/beside.h"
#include "engine/scene/scene.h"
#include "menu/ui_main_menu.h"
#include "menu/upgrades/ui_character_suggestion.h"
#include "player/characters/characters_controller.h"
#include "player/characters/pedestal_behavior.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/experience/experience_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "tween/particles/particles_controller.h"
#include "ui/overlay/overlay.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

using namespace Brakkan;
using LevelSystem::GameSettings;

namespace {

// Both in seconds.
constexpr float kCoverTime = 0.7f;
constexpr float kUncoverTime = 0.3f;

void ShowFirstPage() {
    using LevelSystem::LevelController;
    // The suggestion is shown only if its page exists and the level controller asks for it;
    // otherwise the main menu comes up.
    if (!UIController::GetPage<UICharacterSuggestion>() || !LevelController::NeedCharacterSugession()) {
        return UIController::ShowPage<UIMainMenu>();
    }
    const LevelSystem::CharacterSuggestion& suggestion = LevelController::GetCharacterSuggestion();
    // Filled in before the page is shown, so the data is there when the showing runs.
    UICharacterSuggestion::SetData(suggestion.lastProgress, suggestion.currentProgress, suggestion.character);
    UIController::ShowPage<UICharacterSuggestion>();
}

}  // namespace

void MainMenuController::OnCreate() {
    const GameSettings& settings = *GameSettings::GetSettings();
    LevelSystem::LevelController::TurnToSavedLevel();

    uiController->Init();
    Beside<WeaponsController>(*this)->Init(settings.weaponDatabase);
    Beside<ExperienceController>(*this)->Init(*settings.experienceDatabase);
    Beside<CharactersController>(*this)->Init(settings.charactersDatabase);
    Beside<BalanceController>(*this)->Init(*settings.balanceDatabase);
    Beside<ParticlesController>(*this)->Init();
    pedestalBehavior->Init();

    // The pages come after the controllers, and before ShowFirstPage looks one up.
    uiController->InitPages();
    ShowFirstPage();
}

void MainMenuController::OnStart() {
    GameLoading::MarkAsReadyToHide();
}

void MainMenuController::LoadLevel(int worldIndex, int levelIndex) {
    LevelSave& save = LevelSave::Get();
    save.WorldIndex = worldIndex;
    save.LevelIndex = levelIndex;

    // The scene changes in the overlay's callback. It captures nothing, so it does not depend on
    // this controller, which belongs to the scene being left.
    Overlay::Show(kCoverTime, [] {
        Scene::Load("Game");
        Overlay::Hide(kUncoverTime);
    });
}

}  // namespace Corvane
