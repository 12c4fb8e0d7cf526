/*
 * Gives enemy types and tiers their numbers, and lists their names for ENUM_NAMES.
 */
#pragma once

#include "engine/storage/record.h"

namespace Corvane::Brakkan {

// The values are written out and leave gaps, so they are not positions in a list: Rifle is 4 and
// Cowboy is 10. Code that walks the types can't simply count up.
enum class EnemyType {
    Pistol = 0,
    BatMelee = 1,
    Demo = 2,
    Sniper = 3,
    Rifle = 4,
    Cowboy = 10,
    Grenader = 11,
    Shotguner = 12,

    BossBomber = 100,
    BossSniper = 101,
    SkeletonBossBomber = 150,
    SkeletonBossSniper = 151,
    SkeletonBossShotguner = 152,

    SkeletonMelee = 200,
    SkeletonRange = 201,
    SkeletonBomber = 202,
    SkeletonGrenader = 203,
    SkeletonSniper = 204,
    SkeletonCowboy = 205,
    SkeletonShotguner = 206,
};
// The names are listed apart from the values, so a new type has to be added in both places.
ENUM_NAMES(EnemyType, Pistol, BatMelee, Demo, Sniper, Rifle, Cowboy, Grenader, Shotguner, BossBomber, BossSniper,
           SkeletonBossBomber, SkeletonBossSniper, SkeletonBossShotguner, SkeletonMelee, SkeletonRange, SkeletonBomber,
           SkeletonGrenader, SkeletonSniper, SkeletonCowboy, SkeletonShotguner)

enum class EnemyTier { Regular = 0, Elite = 1, Boss = 2 };
ENUM_NAMES(EnemyTier, Regular, Elite, Boss)

}  // namespace Corvane::Brakkan
