#pragma once

#include <memory>
#include <vector>

#include "run/drops/drop_data.h"
#include "run/levels/level_special_behaviour.h"
#include "run/levels/level_type.h"
#include "run/levels/room_data.h"

namespace Corvane::LevelSystem {

class WorldData;

// One level: a chain of rooms and what it pays. Its file is assets/levels/WORLD/N.json; see docs/content.md.
class LevelData {
public:
    Brakkan::LevelType type = Brakkan::LevelType::Default;
    std::vector<RoomData> rooms;
    int xpAmount = 0;
    int requiredUpg = 0;  // the upgrade step that the player is expected to have reached
    int enemiesLevel = 0;
    bool hasCharacterSuggestion = false;
    float healSpawnPercent = 0.5f;  // the chance of a heal from a killed enemy, from 0 to 1
    std::vector<DropData> dropData;
    std::vector<std::shared_ptr<LevelSpecialBehaviour>> specialBehaviours;
    WorldData* world = nullptr;

    void Init(WorldData& owner) { world = &owner; }

    // Each passes the moment on to the special behaviours.
    void OnLevelInitialised() const { Tell(&LevelSpecialBehaviour::OnLevelInitialised); }
    void OnLevelLoaded() const { Tell(&LevelSpecialBehaviour::OnLevelLoaded); }
    void OnLevelUnloaded() const { Tell(&LevelSpecialBehaviour::OnLevelUnloaded); }
    void OnLevelStarted() const { Tell(&LevelSpecialBehaviour::OnLevelStarted); }
    void OnLevelFailed() const { Tell(&LevelSpecialBehaviour::OnLevelFailed); }
    void OnLevelCompleted() const { Tell(&LevelSpecialBehaviour::OnLevelCompleted); }
    void OnRoomEntered() const { Tell(&LevelSpecialBehaviour::OnRoomEntered); }
    void OnRoomLeaved() const { Tell(&LevelSpecialBehaviour::OnRoomLeaved); }

    int GetChestsAmount(bool includeRewarded = false) const;
    // The amount of the first entry of that currency, or 0.
    int GetCoinsReward() const;
    int GetResourcesReward() const;
    // One element for each card of a weapon that is still locked.
    std::vector<Brakkan::WeaponData*> GetCardsReward() const;

    // A level is only ever read. One that could not be played to its end, or would lose a reward, is refused.
    void Fields(Archive& archive);
    void AfterRead(Archive& archive) const;

private:
    void Tell(void (LevelSpecialBehaviour::*moment)()) const;
};

}  // namespace Corvane::LevelSystem
