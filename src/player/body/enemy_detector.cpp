/*
 * Tracks the enemies within a trigger sphere and picks the nearest live one. Trigger events,
 * direct additions and deaths edit the list, and UpdateClosestEnemy then compares distances and is
 * the one place that calls the owner. OnFrame repeats the comparison on a timer, because enemies
 * inside can overtake each other without any event. Init has to come before any use of the radius,
 * since it fetches the collider.
 */
#include "player/body/enemy_detector.h"

#include <algorithm>
#include <limits>

#include "enemies/base_enemy_behavior.h"
#include "engine/scene/game_time.h"
#include "player/common/physics_helper.h"

namespace Corvane::Brakkan {

namespace {

BaseEnemyBehavior* EnemyOf(const Collider& collider) {
    const bool isEnemy = collider.GetObject().HasTag(PhysicsHelper::TAG_ENEMY);
    return isEnemy ? collider.GetComponent<BaseEnemyBehavior>() : nullptr;
}

}  // namespace

void EnemyDetector::Init(Ref<IEnemyDetector> owner) {
    enemyDetector = owner;
    detectorCollider = GetComponent<SphereCollider>();
    BaseEnemyBehavior::OnDiedEvent.Add(this, &EnemyDetector::Remove);
}

void EnemyDetector::TryAddClosestEnemy(BaseEnemyBehavior& enemy) {
    const bool isInRange = Distance(enemy.GetTransform().Position(), GetTransform().Position()) <= DetectorRadius();
    // The trigger may report the same enemy as well, so the list is checked to keep entries
    // unique.
    if (isInRange && !IsListed(enemy)) detectedEnemies.emplace_back(enemy);
    UpdateClosestEnemy();
}

void EnemyDetector::Reload() {
    detectedEnemies.clear();
    closestEnemy = nullptr;
}

void EnemyDetector::ClearZombiesList() {
    detectedEnemies.clear();
    UpdateClosestEnemy();
}

void EnemyDetector::OnFrame() {
    // A lone enemy has no rival, so the timed check needs at least two.
    const bool isCheckDue = detectedEnemies.size() > 1 && Time::Now() > nextClosestCheckTime;
    if (isCheckDue) nextClosestCheckTime = Time::Now() + checkDelay;
    // An enemy that is destroyed alive leaves without a word.
    if (isCheckDue || closestEnemy.IsStale()) UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerEnter(Collider& other) {
    BaseEnemyBehavior* enemy = EnemyOf(other);
    if (!enemy || IsListed(*enemy)) return;

    detectedEnemies.emplace_back(enemy);
    UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerExit(Collider& other) {
    if (BaseEnemyBehavior* enemy = EnemyOf(other)) Remove(*enemy);
}

bool EnemyDetector::IsListed(const BaseEnemyBehavior& enemy) const {
    return std::ranges::any_of(detectedEnemies, [&](const BaseEnemyBehavior* listed) { return listed == &enemy; });
}

void EnemyDetector::Remove(const BaseEnemyBehavior& enemy) {
    const auto isTheOne = [&](const BaseEnemyBehavior* listed) { return listed == &enemy; };
    if (std::erase_if(detectedEnemies, isTheOne) > 0) UpdateClosestEnemy();
}

void EnemyDetector::UpdateClosestEnemy() {
    // Entries whose enemy is gone compare equal to null and must go before the loop dereferences
    // them.
    std::erase_if(detectedEnemies, [](const BaseEnemyBehavior* listed) { return listed == nullptr; });

    BaseEnemyBehavior* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (BaseEnemyBehavior* enemy : detectedEnemies) {
        const float distance = SquaredLength(enemy->GetTransform().Position() - GetTransform().Position());
        // Squared distances keep the order, and on a tie the enemy listed earlier stays.
        if (enemy->IsDead() || distance >= nearestDistance) continue;
        nearest = enemy;
        nearestDistance = distance;
    }

    // A stale reference can equal a null result, yet the owner must still hear that its enemy is
    // gone.
    if (nearest == closestEnemy && !closestEnemy.IsStale()) return;
    closestEnemy = nearest;
    if (enemyDetector) enemyDetector->OnCloseEnemyChanged(nearest);
}

}  // namespace Corvane::Brakkan
