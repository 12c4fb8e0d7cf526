/*
 * Adds cities under one holder and moves the player from a finished world to the next.
 * GoToNextCity changes the save, tells the menu and slides the holder; the end of the slide calls
 * OnDoMoveCompleta, which removes the old city and brings the menu back.
 */
#include "menu/city/cities_manager.h"

#include "menu/city/city.h"
#include "menu/ui_main_menu.h"
#include "run/game_settings.h"
#include "run/levels/level_save.h"
#include "run/levels/world_data.h"
#include "tween/cases/transform_tween_cases.h"

using namespace Corvane;

namespace {

constexpr float kSlideDistance = 10.0f;  // between the settings' two city positions
constexpr float kSlideTime = 3.0f;       // seconds

}  // namespace

Ref<City> CitiesManager::LoadCity(const LevelSystem::WorldData& world, bool isFirstTime) {
    if (!Instance) Instance = Object::Create("Cities Manager").AddComponent<CitiesManager>();

    const LevelSystem::GameSettings& settings = *LevelSystem::GameSettings::GetSettings();
    const Vector3 position = isFirstTime ? settings.cityFirstPosition : settings.cityPosition;
    return world.cityPrefab.Instantiate(position, kNoRotation, &Instance->GetTransform()).GetComponent<City>();
}

void CitiesManager::GoToNextCity() {
    Brakkan::LevelSave& save = Brakkan::LevelSave::Get();
    // The first level of the next world is set before the slide, which changes only what is seen.
    ++save.WorldIndex;
    save.LevelIndex = 0;
    SaveController::MarkAsSaveIsRequired();

    UIMainMenu::LoadPedestal(false);
    UIMainMenu::Instance->OnWorldChanged();
    // Counted from where the holder stands, so successive moves go from 0 to 10 and then to 20.
    DOMoveX(this, GetTransform().Position().x + kSlideDistance, kSlideTime)
        .OnComplete({this, &CitiesManager::OnDoMoveCompleta});
}

void CitiesManager::OnDoMoveCompleta() {
    // The oldest city is child 0; the count keeps a lone city from being destroyed.
    if (GetTransform().ChildCount() > 1) Destroy(GetTransform().Child(0).GetObject());
    UIMainMenu::Instance->ShowMenuButtons();
    UIMainMenu::Instance->bottomPanel->SetActive(true);
}
