#pragma once

#include <vector>

#include "core/values/duo_types.h"
#include "run/balance/balance_database.h"

namespace Corvane::Brakkan {

class WeaponData;

// The numbers of one enemy type, shared by all its enemies. They are written against a new player, and rescaled before
// each level, so that an enemy takes about as many shots and as large a share of the player's health at any power.
class EnemyStats {
public:
    float hp = 1.0f;
    float visionRange = 0.0f;
    float attackDistance = 0.0f;
    float fleeDistance = 0.0f;
    DuoInt damage{1, 1};
    float aimDuration = 0.0f;  // seconds
    float moveSpeed = 0.0f;
    float patrollingSpeed = 0.0f;         // also while it is slowed
    float patrollingMutliplier = 1.0f;    // on the speed of its run clip, while patrolling or slowed
    float patrollingIdleDuration = 0.0f;  // seconds at each patrol point
    float angularSpeed = 360.0f;          // degrees a second
    float preferedDistanceToPlayer = 0.0f;
    int level = 1;
    float eliteHealthMult = 1.0f;
    float eliteDamageMult = 1.0f;
    DuoInt healForPlayer;
    float targetRingSize = 1.0f;
    float hitTextOffsetY = 17.0f;
    float hitTextOffsetForward = 0.0f;

    FIELDS(hp, visionRange, attackDistance, fleeDistance, damage, aimDuration, moveSpeed, patrollingSpeed,
           patrollingMutliplier, patrollingIdleDuration, angularSpeed, preferedDistanceToPlayer, level, eliteHealthMult,
           eliteDamageMult, healForPlayer, targetRingSize, hitTextOffsetY, hitTextOffsetForward)
    void AfterRead(const Archive& archive) const;

    // Relates the written numbers to that health and to each weapon's first upgrade.
    void InitStatsRelation(int baseCreatureHealth);
    // `weaponDmg` is the damage of the selected weapon.
    void SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& preset);

    // As scaled for this level.
    float Hp() const { return difficulty.healthMult * static_cast<float>(calculatedHp); }
    DuoInt Damage() const { return calculatedDamage * difficulty.damageMult; }
    DuoInt HpForPlayer() const { return calculatedHpForPlayer * difficulty.restoredHpMult; }

    float VisionRange() const { return visionRange; }
    float AttackDistance() const { return attackDistance; }
    float FleeDistance() const { return fleeDistance; }
    float AimDuration() const { return aimDuration; }
    float MoveSpeed() const { return moveSpeed; }
    float PatrollingSpeed() const { return patrollingSpeed; }
    float PatrollingMutliplier() const { return patrollingMutliplier; }
    float PatrollingIdleDuration() const { return patrollingIdleDuration; }
    float AngularSpeed() const { return angularSpeed; }
    float PreferedDistanceToPlayer() const { return preferedDistanceToPlayer; }
    int Level() const { return level; }
    float EliteHealthMult() const { return eliteHealthMult; }
    float EliteDamageMult() const { return eliteDamageMult; }
    float TargetRingSize() const { return targetRingSize; }
    float HitTextOffsetY() const { return hitTextOffsetY; }
    float HitTextOffsetForward() const { return hitTextOffsetForward; }

private:
    struct HpToWeaponRelation {
        const WeaponData* weapon = nullptr;
        float enemyHpToCreatureDmg = 0.0f;
    };

    float enemyDmgToPlayerHp = 1.0f;
    std::vector<HpToWeaponRelation> enemyHpToCreatureDmgRelations;
    float restoredHpToDamage = 0.0f;

    float creatureDamage = 0.0f;
    DifficultySettings difficulty;
    int calculatedHp = 0;
    DuoInt calculatedDamage;
    DuoInt calculatedHpForPlayer;
};

}  // namespace Corvane::Brakkan
