/*
 * Publishes one set of game settings, indexes its level types and hands the drop settings to the
 * drop registry. Init has to run before GetLevelSettings, which searches that index, whereas
 * GetChestData walks the chest list itself. Fields names the stored members, and AfterRead insists
 * on the ones that other code uses without a check.
 */
#include "run/game_settings.h"

#include "enemies/enemies_database.h"
#include "engine/scene/log.h"
#include "player/characters/characters_database.h"
#include "player/weapons/weapon_database.h"
#include "run/balance/balance_database.h"
#include "run/drops/drop.h"
#include "run/drops/drop_settings.h"
#include "run/experience/experience_database.h"
#include "run/levels/levels_database.h"

namespace Corvane::LevelSystem {

void GameSettings::Init() {
    settings = this;

    // Emptied first, or a second Init would report the types already linked as duplicates.
    levelTypesLink.clear();
    for (std::size_t index = 0; index < levelTypes.size(); ++index) {
        const Brakkan::LevelType type = levelTypes[index].levelType;
        // The first entry of a type wins, since emplace does not replace. With types A, B, A, the
        // third entry is logged and is neither linked nor initialised.
        if (levelTypesLink.emplace(type, index).second) {
            levelTypes[index].Init();
        } else {
            Log::Error("[Levels]: Duplicate is found - {0}", EnumName(type));
        }
    }

    Drop::Init(dropSettings);
    for (const ChestData& chest : chestData) chest.Init();
}

void GameSettings::Unload() {
    for (const Brakkan::LevelTypeSettings& levelType : levelTypes) levelType.Unload();
    for (const ChestData& chest : chestData) chest.Unload();
    levelTypesLink.clear();
    Drop::Unload();
}

const Brakkan::LevelTypeSettings* GameSettings::GetLevelSettings(Brakkan::LevelType levelType) const {
    const auto found = levelTypesLink.find(levelType);
    // Points into the levelTypes vector, so it is valid only until that list is resized or
    // replaced.
    if (found != levelTypesLink.end()) return &levelTypes[found->second];
    Log::Error("[Levels]: Level with type '{0}' is missing", EnumName(levelType));
    return nullptr;
}

const ChestData* GameSettings::GetChestData(LevelChestType chestType) const {
    // The first chest of the type wins; unlike level types, duplicates are not reported. The
    // result points into chestData and lasts only as long as that list is unchanged.
    for (const ChestData& chest : chestData) {
        if (chest.type == chestType) return &chest;
    }
    Log::Error("[Level]: Chest preset with type {0} is missing!", EnumName(chestType));
    return nullptr;
}

// Not in the header, which would then have to include every database.
void GameSettings::Fields(Archive& archive) {
    // The names in the string and the values after it run in the same order, so a new field goes
    // into both at the same place.
    archive.FieldList(
        "levelsDatabase, charactersDatabase, weaponDatabase, experienceDatabase, balanceDatabase, enemiesDatabase",
        levelsDatabase, charactersDatabase, weaponDatabase, experienceDatabase, balanceDatabase, enemiesDatabase);
    archive.FieldList("playerPrefab, invulnerabilityAfrerReviveDuration, useAttackButton", playerPrefab,
                      invulnerabilityAfrerReviveDuration, useAttackButton);
    archive.FieldList("navMeshData, backWallCollider, chestData, dropSettings", navMeshData, backWallCollider,
                      chestData, dropSettings);
    archive.FieldList("levelTypes, defaultWorldSprite, cityPosition, cityFirstPosition", levelTypes, defaultWorldSprite,
                      cityPosition, cityFirstPosition);
}

void GameSettings::AfterRead(const Archive& archive) const {
    // The controllers dereference database links directly, so a missing one has to be caught when
    // the settings are read.
    archive.Require(levelsDatabase && charactersDatabase && weaponDatabase && experienceDatabase && balanceDatabase &&
                        enemiesDatabase,
                    "the name of every database");
    archive.Require(playerPrefab && backWallCollider, "a playerPrefab and a backWallCollider");
}

}  // namespace Corvane::LevelSystem
