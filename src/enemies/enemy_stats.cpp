/*
 * Keeps an enemy type in proportion to the player. InitStatsRelation turns the written numbers
 * into ratios, and SetCurrentCreatureStats multiplies them by the player's present health and
 * damage. The written numbers stay unchanged, so rescaling for each level does not build up.
 */
#include "enemies/enemy_stats.h"

#include "player/weapons/weapons_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr int kReferenceUpgrade = 1;  // a weapon's first level once it is owned

float Mid(DuoInt range) {
    return static_cast<float>(range.Lerp(0.5f));
}

// A range of the same proportions around another middle.
DuoInt Around(float middle, DuoInt range) {
    // A range of 8 to 12 has its middle at 10, so around 25 it becomes 20 to 30. Fractions are cut
    // off.
    const float oldMiddle = Mid(range);
    return {TruncateToInt(middle * static_cast<float>(range.firstValue) / oldMiddle),
            TruncateToInt(middle * static_cast<float>(range.secondValue) / oldMiddle)};
}

}  // namespace

void EnemyStats::AfterRead(const Archive& archive) const {
    archive.Require(hp >= 1.0f, "an hp of at least 1");
    // InitStatsRelation divides by this middle.
    archive.Require(Mid(damage) > 0.0f, "a damage above 0");
    archive.Require(moveSpeed > 0.0f && patrollingSpeed > 0.0f, "a moveSpeed and a patrollingSpeed above 0");
}

void EnemyStats::InitStatsRelation(int baseCreatureHealth) {
    // The hits that a player survives: a health of 100 against a middle damage of 10 gives 10.
    enemyDmgToPlayerHp = static_cast<float>(baseCreatureHealth) / Mid(damage);

    enemyHpToCreatureDmgRelations.clear();
    for (const WeaponData* weapon : WeaponsController::Weapons()) {
        // Likewise the shots that the enemy takes: an hp of 50 against a weapon damage of 10 gives
        // 5.
        enemyHpToCreatureDmgRelations.push_back({weapon, hp / Mid(weapon->GetUpgrade(kReferenceUpgrade).damage)});
    }

    restoredHpToDamage = Mid(healForPlayer) / Mid(damage);
}

void EnemyStats::SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& preset) {
    difficulty = preset;
    creatureDamage = static_cast<float>(weaponDmg);

    const WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    for (const HpToWeaponRelation& relation : enemyHpToCreatureDmgRelations) {
        if (relation.weapon != weapon) continue;
        // With that ratio of 5, a weapon damage of 18 gives an hp of 90.
        calculatedHp = TruncateToInt(creatureDamage * relation.enemyHpToCreatureDmg);
        break;
    }

    // With a ratio of 10 hits, a health of 250 gives a middle damage of 25.
    const float midDamage = static_cast<float>(characterHealth) / enemyDmgToPlayerHp;
    calculatedDamage = Around(midDamage, damage);
    calculatedHpForPlayer = Around(midDamage * restoredHpToDamage, healForPlayer);
}

}  // namespace Corvane::Brakkan
