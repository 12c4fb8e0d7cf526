/*
 * Sets the run up in a fixed order, then switches it between its outcomes. OnCreate prepares the
 * controllers, spawns the player, loads the level and activates it; the run counts as active only
 * when the activation callback comes. LevelComplete and OnLevelFailded need that shared flag and
 * clear it, so a second report of an ended run is ignored. Steps that wait for a page or for the
 * covered screen go on in callbacks.
 */
#include "run/game_controller.h"

#include "core/startup/initializer.h"
#include "core/utilities/beside.h"
#include "economy/currencies/currency_controller.h"
#include "enemies/enemy_controller.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "platform/audio/music_source.h"
#include "platform/camera/camera_controller.h"
#include "player/abilities/in_game_ability.h"
#include "player/character_behaviour.h"
#include "player/characters/characters_controller.h"
#include "player/weapons/weapons_controller.h"
#include "run/balance/balance_controller.h"
#include "run/experience/experience_controller.h"
#include "run/levels/level_controller.h"
#include "run/levels/level_save.h"
#include "run/light_controller.h"
#include "run/pages/ui_complete.h"
#include "run/pages/ui_game.h"
#include "run/pages/ui_game_over.h"
#include "run/rooms/active_room.h"
#include "run/tutorial/tutorial_controller.h"
#include "tween/floating_texts/floating_text_controller.h"
#include "tween/particles/particles_controller.h"
#include "tween/tween.h"
#include "ui/overlay/overlay.h"
#include "ui/pages/ui_controller.h"

namespace Corvane {

using namespace Brakkan;
using namespace LevelSystem;

namespace {

// All in seconds.
constexpr float kCoverTime = 0.7f;
constexpr float kUncoverLevelTime = 0.3f;
constexpr float kUncoverMenuTime = 0.1f;

}  // namespace

void GameController::OnCreate() {
    // The flag is static and outlives any one scene object, so it starts from false here while the
    // run is being built.
    isGameActive = false;
    const GameSettings& settings = *GameSettings::GetSettings();

    uiController->Init();
    Beside<TutorialController>(*this)->Init();
    Beside<ParticlesController>(*this)->Init();
    Beside<FloatingTextController>(*this)->Init();
    LevelController::CreateLevelObject();

    Beside<ExperienceController>(*this)->Init(*settings.experienceDatabase);
    Beside<CharactersController>(*this)->Init(settings.charactersDatabase);
    Beside<WeaponsController>(*this)->Init(settings.weaponDatabase);
    Beside<BalanceController>(*this)->Init(*settings.balanceDatabase);
    Beside<EnemyController>(*this)->Init();

    // The player is built from the selected character and the current weapon, so both of their
    // controllers are initialised before this.
    const CharacterBehaviour& player = LevelController::SpawnPlayer();
    cameraController->Initialise(LevelSave::Get().WorldIndex);
    CameraController::GetCamera(CameraType::Gameplay)->SetTarget(&player.GetTransform());

    uiController->InitPages();
    UIController::ShowPage<UIGame>();

    // Loading sets the active world and the first room. Activation and the light both read the
    // active world, so neither can come before it.
    LevelController::LoadCurrentLevel();
    LevelController::ActivateLevel([] { isGameActive = true; });
    LightController::LoadLight(LevelController::ActiveWorldData()->GlobalvolumePrefab);
}

void GameController::OnDestroy() {
    isGameActive = false;
    // The level controller's state is static and would outlast the scene, so its run part is reset
    // here.
    LevelController::Unload();
    Tween::RemoveAll();
}

void GameController::LevelComplete() {
    if (!isGameActive) return;

    const LevelData& level = *LevelController::CurrentLevelData();
    // The level is won in the save from now on, and so are its coins, however the page is left.
    CurrencyController::Owe(CurrencyType::Coins, level.GetCoinsReward());
    // The indexes count from 0 and the page is given numbers from 1: world 0, level 2 becomes 1
    // and 3. They are read before UnloadLevel clears the active room's level data.
    UIController::GetPage<UIComplete>()->SetData(ActiveRoom::CurrentWorldIndex() + 1,
                                                 ActiveRoom::CurrentLevelIndex() + 1, level.GetCoinsReward(),
                                                 level.xpAmount, level.GetCardsReward(), level.GetResourcesReward());
    UIController::HidePage<UIGame>();
    UIController::ShowPage<UIComplete>();

    // Comes before UnloadLevel, because the floating amount is placed at the player, which
    // unloading disables.
    ExperienceController::GainExperience(level.xpAmount);
    InGameAbility::instance->Abilities_Finish();
    LevelController::UnloadLevel();
    isGameActive = false;
}

void GameController::OnLevelCompleteClosed() {
    Overlay::Show(kCoverTime, [] {
        SaveController::Save(true, true);
        Initializer::isFromGame = true;
        // The time scale is global, so it is set back to normal before the menu loads, whatever
        // the run left it at.
        Time::SetScale(1.0f);
        if (const UIComplete* page = UIController::GetPage<UIComplete>()) {
            page->BadgeminiPanel->SetActive(false);
            page->RewardsminiPanel->SetActive(false);
        }
        Scene::Load("Menu");
        Overlay::Hide(kUncoverMenuTime);
    });
}

void GameController::OnLevelFailded() {
    if (!isGameActive) return;

    UIController::HidePage<UIGame>([] {
        UIController::ShowPage<UIGameOver>();
        UIController::PageOpened.Add(&GameController::OnFailedPageOpened);
    });
    // Called outside the callback above, so the level's own handling of the failure does not hang
    // on the page being hidden.
    LevelController::OnLevelFailed();
    isGameActive = false;
}

void GameController::OnFailedPageOpened(UIPage* /*page*/, std::type_index pageType) {
    // Other pages may open first, so the handler stays subscribed until the game-over page has
    // opened, and then removes itself.
    if (pageType == typeid(UIGameOver)) UIController::PageOpened.Remove(&GameController::OnFailedPageOpened);
}

void GameController::OnRevive() {
    // Set before the page is hidden, not in the callback, so that a new completion or failure is
    // accepted from here on.
    isGameActive = true;
    UIController::HidePage<UIGameOver>([] {
        LevelController::ReviveCharacter();
        UIController::ShowPage<UIGame>();
    });
}

void GameController::OnReplayLevel() {
    isGameActive = true;
    InGameAbility::instance->Abilities_Finish();
    Overlay::Show(kCoverTime, [] {
        // The level is taken apart only in the cover's callback. Loading the scene then leads to a
        // new OnCreate, which builds the run again.
        LevelController::UnloadLevel();
        Scene::Load("Game");
        Overlay::Hide(kUncoverLevelTime);
    });
}

void GameController::OnLevelExit() {
    isGameActive = false;
    LevelController::DisableCharacterSuggestion();
    Scene::Load("Menu");
}

void GameController::PlayCustomMusic(AudioClip clip) {
    MusicSource* music = MusicSource::ActiveMusicSource();
    // Without an active music source there is nothing to play the clip on, and the call does
    // nothing.
    if (!clip || !music) return;
    music->GetAudioSource().SetClip(clip);
    music->Activate();
}

}  // namespace Corvane
