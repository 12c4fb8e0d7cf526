#pragma once

#include "run/levels/level_controller.h"
#include "run/levels/level_rewards.h"

namespace Corvane::LevelSystem {

// What the level controller remembers. Only its own source files include this: level_controller.cpp sets a run up,
// level_rooms.cpp leads it from room to room, and level_outcomes.cpp ends it.
struct LevelController::State {
    // What starts afresh with every Game scene.
    struct Run {
        bool isLevelLoaded = false;
        bool isGameplayActive = false;
        bool manualExitActivation = false;
        bool isExitEntered = false;
        int lastLevelMoneyCollected = 0;
        int currentRoomIndex = 0;
    };

    Run run;
    LevelData* currentLevelData = nullptr;
    LevelData* loadedLevel = nullptr;
    WorldData* activeWorldData = nullptr;
    std::vector<RoomRewards> roomRewards;

    Ref<Object> levelGameObject;
    Ref<Object> backWallCollider;
    Ref<Brakkan::CharacterBehaviour> characterBehaviour;

    CityLoader loadCity = nullptr;
    Ref<City> cityBehavior;

    bool needCharacterSugession = false;
    CharacterSuggestion characterSuggestion;

    const RoomData& CurrentRoom() const { return currentLevelData->rooms.at(run.currentRoomIndex); }
};

}  // namespace Corvane::LevelSystem
