/*
 * Steers a bolt through a queue of enemies that is sorted once per shot. OnPhysicsStep aims at the
 * front of the queue and lets the base class move the bolt; OnEnemyHitted removes whoever was
 * struck and counts the hit. Both rely on EndIfSpent, which must run before the front is read, as
 * the queue may be empty.
 */
#include "player/bullets/tesla_bullet_behavior.h"

#include <algorithm>

#include "core/utilities/core_extensions.h"
#include "enemies/base_enemy_behavior.h"
#include "player/character_behaviour.h"
#include "run/rooms/active_room.h"

namespace Corvane::Brakkan {

namespace {

constexpr float kStrikeHeight = 1.0f;
constexpr float kChainDamageShare = 0.3f;

}  // namespace

void TeslaBulletBehavior::Init(float bulletDamage, float bulletSpeed, BaseEnemyBehavior* target, float autoDisableTime,
                               bool disableOnHit) {
    TrailedBulletBehavior::Init(bulletDamage, bulletSpeed, target, autoDisableTime, disableOnHit);
    hitsPerformed = 0;

    std::vector<BaseEnemyBehavior*> enemies = LevelSystem::ActiveRoom::GetAliveEnemies();
    const Vector3 player = CharacterBehaviour::GetPlayerTransform()->Position();
    const auto distance = [player](const BaseEnemyBehavior* enemy) {
        return SquaredLength(enemy->Position() - player);
    };
    std::ranges::stable_sort(enemies, {}, distance);
    targets.assign(enemies.begin(), enemies.end());
}

void TeslaBulletBehavior::OnPhysicsStep() {
    if (EndIfSpent()) return;

    GetTransform().LookAt(SetY(targets.front()->Position(), kStrikeHeight));
    TrailedBulletBehavior::OnPhysicsStep();
}

void TeslaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior* enemy) {
    TrailedBulletBehavior::OnEnemyHitted(enemy);

    // The struck enemy need not be the front one, since the bolt can touch another on its way.
    std::erase_if(targets, [enemy](const BaseEnemyBehavior* target) { return target == enemy; });
    // The cut is made once: a bolt of 100 deals 100, then 30 to each later enemy.
    if (++hitsPerformed == 1) damage *= kChainDamageShare;
    EndIfSpent();
}

bool TeslaBulletBehavior::EndIfSpent() {
    std::erase_if(targets, [](const BaseEnemyBehavior* target) { return !target || target->IsDead(); });

    // A goal of zero counts as spent at once, so it has to be set above zero.
    const bool isSpent = targets.empty() || hitsPerformed >= targetsHitGoal;
    if (isSpent) SetActive(false);
    return isSpent;
}

}  // namespace Corvane::Brakkan
