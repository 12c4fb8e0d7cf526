#pragma once

// What every enemy template, a boss's included, is put together from:
//
//     auto& enemy = BuildEnemy<RangeEnemyBehaviour, RangeStateMachine>(parent, EnemyType::Pistol, figure);
//     const EnemyWeapon gun = AddEnemyWeapon(enemy, "enemies/weapons/pistol", EnemyGrip::RightHand);
//     enemy.shootPointTransform = gun.tip;

#include <span>
#include <string>

#include "enemies/base_enemy_behavior.h"
#include "engine/physics/ragdoll.h"

// The body of an enemy. Its model has the bones of "enemies/parts/frame"; sizes are in world units.
struct EnemyFigure {
    std::string model;
    std::string eliteModel;  // optional
    std::string graph;       // of its animator
    float radius = 0.7f;     // of the capsule that bullets hit
    float height = 3.0f;
    float healthBarHeight = 4.2f;
    std::vector<RagdollPart> ragdoll;  // left out, one that fits the frame

    FIELDS(model, eliteModel, graph, radius, height, healthBarHeight, ragdoll)
    void AfterRead(const Archive& archive) const;

    // For AfterRead: refuses a graph in which no clip raises one of these.
    void RequireEvents(const Archive& archive, std::span<const Corvane::Brakkan::EnemyCallbackType> events) const;
};

// Gives the object of `enemy` its collider, agent, model, animator, ragdoll, health bar and block of ice.
void BuildEnemyBody(Corvane::Brakkan::BaseEnemyBehavior& enemy, const EnemyFigure& figure);

template <class Behavior, class Machine>
Behavior& BuildEnemy(Transform* parent, Corvane::Brakkan::EnemyType type, const EnemyFigure& figure,
                     Corvane::Brakkan::EnemyTier tier = Corvane::Brakkan::EnemyTier::Regular) {
    Object& root = Object::Create("Enemy", parent);
    auto& enemy = root.AddComponent<Behavior>();
    enemy.type = type;
    enemy.tier = tier;
    root.AddComponent<Machine>();
    BuildEnemyBody(enemy, figure);
    return enemy;
}

enum class EnemyGrip {
    RightHand,  // the bone "handR"
    LeftHand,   // the bone "handL"
    BothHands,  // the bones "rearGrip" and "foreGrip"
};
ENUM_NAMES(EnemyGrip, RightHand, LeftHand, BothHands)

struct EnemyWeapon {
    Corvane::Brakkan::WeaponRigBehavior& rig;
    Object& object;
    Transform& tip;  // its bone "tip": the muzzle, the fuse or the striking end
};

// Puts a model in the enemy's hands. The model has its (rear) grip at the origin and points along +z.
EnemyWeapon AddEnemyWeapon(Corvane::Brakkan::BaseEnemyBehavior& enemy, std::string_view model, EnemyGrip grip);
