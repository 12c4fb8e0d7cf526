/*
 * Names the stats that a bonus can touch and defines the message that tells of one. DispatchStat
 * sends a StatValueParam under the event's number, and a receiver reads from it which modifier is
 * meant and whether it starts or ends.
 */
#pragma once

#include "gear/stats/stat_modifier.h"

namespace EventKey {

// The dispatcher keys under which a bonus to a stat is announced, with a StatValueParam.
enum class StatEvent {
    // The rest count up from here, so Hp is 9001 and MaxEnergy 9020. An entry put in the middle
    // shifts the keys after it, and the range must stay clear of other dispatcher keys.
    Attack = 9000,
    Hp,
    DamageReduction,
    CritRate,
    CritDamage,
    AttackSpeed,
    BulletSpeed,
    BulletSize,
    DodgeRate,
    BurnDamage,
    BurnTime,
    BurnStack,
    BlastDamage,
    BlastRadius,
    Healing,
    ColliderDamage,
    Exp,
    Chip,
    BlockDamage,
    RecoverHP,
    MaxEnergy,
    // DroneGearHardData looks up this event and DroneHp to find a drone's damage and health.
    DroneAttack,
    DroneHp,
    DroneFirerate,
    DroneAttackPercent,
    DroneHPPercent,
    DroneCooldown,
    DroneCritChance,
    DroneCritDamage,
    DroneDamageReduce,
    DroneBulletSpeed,
    DroneBulletSize,
    DroneEvasion,
    DroneBurnDamagePercent,
    DroneBurnDurationPercent,
    DroneBurnStack,
    DroneBlastDamagePercent,
    DroneBlastRadiusPercent,
    DroneBlockDamage,
    DroneBlockProbibility,
    DroneLaserDuration,
    // Has a number of its own, 9041, so a test against zero does not find it.
    None,
    DamagePerLevelIngame,
    HpPerlevelIngame,
    PierceStack,
    timeHoming,
    turnHoming,
    DamagePassive,
    HpPassive,
    BulletFadeTimeLife,
    Bounce,
    BulletTimeLife,
    LifeSteal
};
// Repeats the enumerators in their exact spelling; a new one has to be added in both places.
ENUM_NAMES(StatEvent, Attack, Hp, DamageReduction, CritRate, CritDamage, AttackSpeed, BulletSpeed, BulletSize,
           DodgeRate, BurnDamage, BurnTime, BurnStack, BlastDamage, BlastRadius, Healing, ColliderDamage, Exp, Chip,
           BlockDamage, RecoverHP, MaxEnergy, DroneAttack, DroneHp, DroneFirerate, DroneAttackPercent, DroneHPPercent,
           DroneCooldown, DroneCritChance, DroneCritDamage, DroneDamageReduce, DroneBulletSpeed, DroneBulletSize,
           DroneEvasion, DroneBurnDamagePercent, DroneBurnDurationPercent, DroneBurnStack, DroneBlastDamagePercent,
           DroneBlastRadiusPercent, DroneBlockDamage, DroneBlockProbibility, DroneLaserDuration, None,
           DamagePerLevelIngame, HpPerlevelIngame, PierceStack, timeHoming, turnHoming, DamagePassive, HpPassive,
           BulletFadeTimeLife, Bounce, BulletTimeLife, LifeSteal)

}  // namespace EventKey

namespace Gear_Data {

struct StatValueParam {
    // The address also identifies the bonus: a Stat compares it to find what to remove. The
    // default null must be replaced before sending, as the stat handlers follow the pointer on a
    // start.
    const StatModifier* value = nullptr;  // in a table that lasts as long as the program
    bool isAdd = false;                   // the bonus starts, or else ends
};

void DispatchStat(EventKey::StatEvent event, const StatModifier& modifier, bool isAdd);

}  // namespace Gear_Data
