/*
 * Looks up enemy types and passes the player's numbers on to the stats of each. InitStatsRealation
 * has to run before SetCurrentCharacterStats, which scales by the ratios that it stores.
 */
#include "enemies/enemies_database.h"

#include "engine/scene/log.h"
#include "run/balance/balance_controller.h"

namespace Corvane::Brakkan {

void EnemyData::AfterRead(const Archive& archive) const {
    archive.Require(static_cast<bool>(prefab), "a prefab");
}

void EnemiesDatabase::AfterRead(const Archive& archive) const {
    // GetEnemyData falls back on the first entry, so there has to be one.
    archive.Require(!enemies.empty(), "at least one enemy");
}

// If a type is listed twice, the first entry wins. The result refers into the vector, so changes
// to it reach the database, and adding entries may invalidate it.
EnemyData& EnemiesDatabase::GetEnemyData(EnemyType type) {
    for (EnemyData& enemy : enemies) {
        if (enemy.enemyType == type) return enemy;
    }
    Log::Error("[Enemies Database] Enemy of type {0} + is not found!", EnumName(type));
    return enemies.front();
}

void EnemiesDatabase::InitStatsRealation(int baseCharacterHealth) {
    for (EnemyData& enemy : enemies) enemy.stats.InitStatsRelation(baseCharacterHealth);
}

void EnemiesDatabase::SetCurrentCharacterStats(int characterHealth, int weaponDmg) {
    for (EnemyData& enemy : enemies) {
        enemy.stats.SetCurrentCreatureStats(characterHealth, weaponDmg, BalanceController::CurrentDifficulty());
    }
}

}  // namespace Corvane::Brakkan
