#pragma once

#include <map>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/sprite.h"
#include "engine/storage/assets.h"
#include "run/levels/level_type.h"
#include "run/levels/room_data.h"

namespace Corvane {
class ExperienceDatabase;
}

namespace Corvane::Brakkan {
class BalanceDatabase;
class CharactersDatabase;
class EnemiesDatabase;
class WeaponDatabase;
}  // namespace Corvane::Brakkan

namespace Corvane::LevelSystem {

class DropableItemSettings;
class LevelsDatabase;

// The template of one type of chest.
struct ChestData {
    ObjectTemplate prefab;
    LevelChestType type = LevelChestType::Standart;

    FIELDS(prefab, type)

    // The game settings call these as they come and go; a chest needs neither.
    void Init() const {}
    void Unload() const {}
};

// Ties the game's databases and templates together: assets/data/game_settings.json.
class GameSettings {
public:
    AssetLink<LevelsDatabase> levelsDatabase;
    AssetLink<Brakkan::CharactersDatabase> charactersDatabase;
    AssetLink<Brakkan::WeaponDatabase> weaponDatabase;
    AssetLink<ExperienceDatabase> experienceDatabase;
    AssetLink<Brakkan::BalanceDatabase> balanceDatabase;
    AssetLink<Brakkan::EnemiesDatabase> enemiesDatabase;
    ObjectTemplate playerPrefab;
    float invulnerabilityAfrerReviveDuration = 0.0f;  // seconds
    bool useAttackButton = false;
    NavMeshData navMeshData;
    ObjectTemplate backWallCollider;
    std::vector<ChestData> chestData;
    AssetLink<DropableItemSettings> dropSettings;
    std::vector<Brakkan::LevelTypeSettings> levelTypes;
    Sprite defaultWorldSprite;          // in the level strip, for a world without a picture
    Vector3 cityPosition = kZero;       // of the next world's city, from where it slides into view
    Vector3 cityFirstPosition = kZero;  // of the city that the menu opens with

    // The instance that was last initialised; null before the "Game Settings" module has run.
    static GameSettings* GetSettings() { return settings; }

    // Publishes this instance and sets the drop registry up.
    void Init();
    void Unload();

    // Both log an error and give null for a type that is not listed.
    const Brakkan::LevelTypeSettings* GetLevelSettings(Brakkan::LevelType levelType) const;
    const ChestData* GetChestData(LevelChestType chestType) const;

    void Fields(Archive& archive);
    void AfterRead(const Archive& archive) const;

private:
    static inline GameSettings* settings = nullptr;

    std::map<Brakkan::LevelType, std::size_t> levelTypesLink;
};

}  // namespace Corvane::LevelSystem
