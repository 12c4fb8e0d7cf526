#include "menu/city/city.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "menu/city/building_behaviour.h"
#include "menu/city/city_complete_menu.h"
#include "menu/ui_main_menu.h"
#include "run/levels/level_save.h"
#include "run/levels/levels_database.h"
#include "ui/pages/ui_controller.h"

using namespace Corvane;
using Brakkan::LevelSave;

namespace {

constexpr std::string_view kIndexKey = "Buillding index";
constexpr std::string_view kCompletedKey = "CityComplete";
constexpr float kSproutScale = 0.1f;

bool IsLastWorld() {
    return LevelSave::Get().WorldIndex >= UIMainMenu::GetLevelsDatabase().GetWorldsAmount() - 1;
}

void OfferNextCity() {
    UIMainMenu::Instance->Build_Btn->SetActive(false);
    UIMainMenu::Instance->MenuPanal->SetActive(false);
    UIController::ShowPage<CityCompleteMenu>();
}

}  // namespace

int City::CompletedCount() {
    return Preferences::GetInt(kCompletedKey);
}

// The world in the save and the city's buildings decide; the count in the preferences follows them. It can stand apart
// when one of the two files was set aside or edited, and would then hide the build button or never end the game.
void City::StoreCompletedCount() const {
    Preferences::SetInt(kCompletedKey, SaturatingAdd(LevelSave::Get().WorldIndex, IsFinished() ? 1 : 0));
}

int City::CurrentIndex() const {
    const auto isFinished = [](const Building& building) { return building.save && building.save->isUnlocked; };
    return static_cast<int>(std::ranges::find_if_not(buildings, isFinished) - buildings.begin());
}

void City::StoreIndex() const {
    Preferences::SetInt(kIndexKey, IsFinished() ? 0 : CurrentIndex());
}

void City::OnStart() {
    for (Building& building : buildings) {
        building.Initialise();
        building.behaviour->Initialise(building);
    }
    UnlockNewBuilding(false);
    StoreIndex();
    StoreCompletedCount();

    // The player has quit between the last building and the move.
    if (IsFinished() && !IsLastWorld()) OfferNextCity();
}

void City::OnPhysicsStep() {
    if (IsFinished()) return;
    BuildingBehaviour& current = *buildings[CurrentIndex()].behaviour;
    if (unlockingBuillding) {
        current.Unlock(Time::Delta());
    } else {
        current._Reset();
    }
}

void City::UnlockNewBuilding(bool isNewUnlock) {
    bool isSprouting = false;
    for (std::size_t index = 1; index < buildings.size(); ++index) {
        const Building& building = buildings[index];
        const bool isReached = buildings[index - 1].save->isUnlocked;
        if (isReached && isNewUnlock && !building.save->isUnlocked) {
            building.behaviour->GetTransform().SetLocalScale(kSproutScale);
            isSprouting = true;
        }
        building.behaviour->SetActive(isReached);
    }
    // A held button goes on with the new building once it has grown, so that its growing is not cut short.
    if (!isSprouting) return GoOnIfHeld();
    CallAfter(BuildingBehaviour::kGrowTime, {this, &City::GoOnIfHeld});
}

void City::GoOnIfHeld() {
    if (but_hold) unlockingBuillding = true;
}

void City::OnBuildingCompleted() {
    StoreIndex();
    if (!IsFinished()) return UnlockNewBuilding(true);

    StoreCompletedCount();
    // At once, with the building that finished it.
    Preferences::Save();
    if (!IsLastWorld()) return OfferNextCity();
    UIMainMenu::Instance->ShowMenuButtons();
    UIMainMenu::Instance->BuildBtnClick();
}
