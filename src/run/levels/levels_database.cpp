/*
 * Looks up worlds and levels so that an index past the end still gives something to play: worlds
 * wrap around, and a missing level is replaced by a random one. The lookups rely on AfterRead
 * having refused an empty list or a missing world.
 */
#include "run/levels/levels_database.h"

#include <algorithm>

#include "core/utilities/core_extensions.h"

namespace Corvane::LevelSystem {

void LevelsDatabase::Init() {
    for (WorldData* world : worlds) world->Init();
}

WorldData& LevelsDatabase::GetWorld(int worldIndex) const {
    // With three worlds, index 3 gives world 0, 4 gives world 1, and -1 is raised to 0 first, as a
    // negative remainder would be no valid index.
    return *worlds[std::max(worldIndex, 0) % GetWorldsAmount()];
}

LevelData& LevelsDatabase::GetLevel(int worldIndex, int levelIndex) const {
    const WorldData& world = GetWorld(worldIndex);
    return IsInRange(world.levels, levelIndex) ? *world.levels[levelIndex] : GetRandomLevel();
}

LevelData& LevelsDatabase::GetRandomLevel() const {
    return *GetRandomItem(GetRandomItem(worlds)->levels);
}

bool LevelsDatabase::DoesNextLevelExist(int worldIndex, int levelIndex) const {
    // At the largest int the sum stays put instead of overflowing, so the answer is false.
    return IsInRange(GetWorld(worldIndex).levels, SaturatingAdd(levelIndex, 1));
}

void LevelsDatabase::AfterRead(const Archive& archive) const {
    const bool hasGap = std::ranges::any_of(worlds, [](const WorldData* world) { return world == nullptr; });
    archive.Require(!worlds.empty() && !hasGap, "the names of one or more worlds");
}

}  // namespace Corvane::LevelSystem
