#pragma once

#include "engine/scene/curve.h"
#include "engine/scene/object.h"

namespace Corvane::Brakkan {

class BossBomberBehaviour;

// The bomber's bomb. It tumbles to its place, swells inside a marked circle, blows up and goes back to its pool.
class BossBombBehaviour : public Component {
public:
    static constexpr float kFlightDuration = 1.0f;  // seconds

    // `fuse` is the seconds from its landing to the explosion.
    void Init(BossBomberBehaviour& owner, float fuse, float blastDamage, float blastRadius);
    // `heightCurve` leads from its present height, at 0, to that of the place, at 1.
    void FlyTo(Vector3 place, const AnimationCurve& heightCurve);
    void OnPlaced();

    bool IsPlaced() const { return isPlaced; }
    float Radius() const { return radius; }

    void OnFrame() override;

private:
    Routine Fly(Vector3 place, AnimationCurve heightCurve);
    Routine Swell();
    void Explode();
    bool HurtPlayerInReach() const;

    Ref<BossBomberBehaviour> bossEnemyBehaviour;
    bool isPlaced = false;
    float duration = 0.0f;
    float damage = 0.0f;
    float radius = 0.0f;
};

}  // namespace Corvane::Brakkan
