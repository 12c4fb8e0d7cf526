#pragma once

#include <vector>

#include "enemies/enemy_stats.h"
#include "enemies/enemy_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"

namespace Corvane::Brakkan {

// One enemy type: the template that it is made from, and its numbers.
class EnemyData {
public:
    EnemyType enemyType = EnemyType::Pistol;
    ObjectTemplate prefab;
    EnemyStats stats;
    Sprite icon;  // for previews; may be empty
    Color iconTint;

    FIELDS(enemyType, prefab, stats, icon, iconTint)
    void AfterRead(const Archive& archive) const;

    EnemyType GetEnemyType() const { return enemyType; }
    const ObjectTemplate& Prefab() const { return prefab; }
    EnemyStats& Stats() { return stats; }
    const Sprite& Icon() const { return icon; }
    Color IconTint() const { return iconTint; }
};

// Every enemy type: assets/data/enemies.json.
class EnemiesDatabase {
public:
    std::vector<EnemyData> enemies;

    FIELDS(enemies)
    void AfterRead(const Archive& archive) const;

    std::vector<EnemyData>& Enemies() { return enemies; }
    // A missing type is an error, and gives the first entry.
    EnemyData& GetEnemyData(EnemyType type);

    void InitStatsRealation(int baseCharacterHealth);
    void SetCurrentCharacterStats(int characterHealth, int weaponDmg);
};

}  // namespace Corvane::Brakkan
