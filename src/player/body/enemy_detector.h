#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Corvane::Brakkan {

class BaseEnemyBehavior;

class IEnemyDetector {
public:
    virtual ~IEnemyDetector() = default;

    // Null when no live enemy is in range any more.
    virtual void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) = 0;
};

// A trigger sphere that keeps the enemies inside it, and tells its owner whenever another becomes the closest.
class EnemyDetector : public Component {
public:
    float checkDelay = 1.0f;  // seconds between comparisons of enemies that stay inside

    void Init(Ref<IEnemyDetector> owner);

    // For an enemy that may have arrived without crossing the sphere.
    void TryAddClosestEnemy(BaseEnemyBehavior& enemy);
    // Forgets every enemy. Only ClearZombiesList tells the owner.
    void Reload();
    void ClearZombiesList();

    void SetRadius(float radius) { detectorCollider->SetRadius(radius); }
    float DetectorRadius() const { return detectorCollider->Radius(); }
    SphereCollider* DetectorCollider() const { return detectorCollider; }
    const std::vector<Ref<BaseEnemyBehavior>>& DetectedEnemies() const { return detectedEnemies; }
    BaseEnemyBehavior* ClosestEnemy() const { return closestEnemy; }

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsListed(const BaseEnemyBehavior& enemy) const;
    void Remove(const BaseEnemyBehavior& enemy);
    void UpdateClosestEnemy();

    Ref<SphereCollider> detectorCollider;
    std::vector<Ref<BaseEnemyBehavior>> detectedEnemies;
    Ref<BaseEnemyBehavior> closestEnemy;
    float nextClosestCheckTime = 0.0f;
    Ref<IEnemyDetector> enemyDetector;
};

}  // namespace Corvane::Brakkan
