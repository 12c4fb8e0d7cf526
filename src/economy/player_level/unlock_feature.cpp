/*
 * Looks mods up in unlockMode: GetUnlockMods needs an exact level, while CanUnlockMod compares the
 * player's level with that of the first entry listing the mod.
 */
#include "economy/player_level/unlock_feature.h"

#include <algorithm>

#include "economy/player_level/level_progress_data.h"
#include "economy/registry/economy_resources.h"

const ModData::List* UnlockFeature::GetUnlockMods(int level) const {
    const auto entry = std::ranges::find(unlockMode, level, &UnlockMods::levelUnlock);
    return entry == unlockMode.end() ? nullptr : &entry->modIDs;
}

bool UnlockFeature::CanUnlockMod(const ModData& mod) const {
    // Tests for null first, because comparing ids dereferences the listed mod.
    const auto isTheMod = [&mod](const ModData* listed) { return listed && *listed == mod; };
    for (const UnlockMods& entry : unlockMode) {
        if (std::ranges::any_of(entry.modIDs, isTheMod)) {
            return EconomyResources::LevelProgress().GetCurrentLevel() >= entry.levelUnlock;
        }
    }
    return false;
}
