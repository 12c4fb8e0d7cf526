#pragma once

#include "run/levels/world_data.h"

namespace Corvane::LevelSystem {

// The worlds, in the order of play. There is at least one, and each has at least one level.
class LevelsDatabase {
public:
    std::vector<AssetLink<WorldData>> worlds;

    void Init();

    // Past the last world it starts over with the first. A negative index gives the first.
    WorldData& GetWorld(int worldIndex) const;
    // A random level for an index that the world does not have.
    LevelData& GetLevel(int worldIndex, int levelIndex) const;
    LevelData& GetRandomLevel() const;
    bool DoesNextLevelExist(int worldIndex, int levelIndex) const;
    int GetWorldsAmount() const { return static_cast<int>(worlds.size()); }

    FIELDS(worlds)
    void AfterRead(const Archive& archive) const;
};

}  // namespace Corvane::LevelSystem
