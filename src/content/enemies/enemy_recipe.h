#pragma once

#include "content/enemies/enemy_builder.h"
#include "engine/scene/object_template.h"

// Which behaviour and state machine a regular enemy has.
enum class EnemyKind { Range, Rifle, Cowboy, Shotguner, Sniper, Grenader, Demo, Melee };
ENUM_NAMES(EnemyKind, Range, Rifle, Cowboy, Shotguner, Sniper, Grenader, Demo, Melee)

// One entry of assets/data/enemy_templates.json. Each kind reads only the numbers that its behaviour has.
struct EnemyRecipe {
    Corvane::Brakkan::EnemyType type = Corvane::Brakkan::EnemyType::Pistol;
    EnemyKind kind = EnemyKind::Range;
    EnemyFigure figure;
    std::string weapon;
    EnemyGrip grip = EnemyGrip::RightHand;

    ObjectTemplate projectile;       // a bullet or a grenade
    ObjectTemplate eliteProjectile;  // an elite's grenade
    float bulletSpeed = 0.0f;
    bool canReload = false;
    float spreadAngle = 0.0f;
    Corvane::DuoInt bulletsCount = Corvane::DuoInt::One();

    Color alertColor = Color::Hex(0xFFB000);
    Color redColor = Color::Hex(0xFF1F3D);
    float yellowAimingDuration = 0.0f;
    float redAimingDuration = 0.0f;
    bool isRedStatic = false;

    float explosionRadius = 0.0f;
    float hitRadius = 0.0f;
    Corvane::DuoFloat slowDownDuration;
    float slowDownSpeedMult = 1.0f;

    FIELDS(type, kind, figure, weapon, grip, projectile, eliteProjectile, bulletSpeed, canReload, spreadAngle,
           bulletsCount, alertColor, redColor, yellowAimingDuration, redAimingDuration, isRedStatic, explosionRadius,
           hitRadius, slowDownDuration, slowDownSpeedMult)
    // Refuses an enemy that could not land or end its attack.
    void AfterRead(const Archive& archive) const;
};
