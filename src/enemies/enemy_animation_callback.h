#pragma once

#include <optional>
#include <string_view>

#include "enemies/enemy_callback_type.h"
#include "engine/scene/component.h"

struct AnimationEvent;

namespace Corvane::Brakkan {

class BaseEnemyBehavior;

// Stands beside a model's animator and hands the events of its clips to the enemy. An event is named after its handler
// ("OnHitCallback", "OnBossKickCallback"...), or is "OnCallbackInvoked" with the type as its number.
class EnemyAnimationCallback : public Component {
public:
    float ragdollSizeMultiplier = 1.0f;

    void Init(BaseEnemyBehavior& enemy);
    void OnCallbackInvoked(EnemyCallbackType type);

    // The name that clips give the event of a type, and the type that an event stands for.
    static std::string_view EventName(EnemyCallbackType type);
    static std::optional<EnemyCallbackType> TypeOf(const AnimationEvent& event);

    // Tools for fitting a ragdoll to a model: they act on the objects of the ragdoll layer underneath.
    void MultiplyRagdollWidth();
    void ClearRagdoll();

private:
    void OnAnimationEvent(const AnimationEvent& event);

    Ref<BaseEnemyBehavior> baseEnemyBehavior;
};

}  // namespace Corvane::Brakkan
