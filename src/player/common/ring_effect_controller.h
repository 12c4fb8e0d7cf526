#pragma once

#include "core/pools/pool.h"
#include "engine/scene/curve.h"
#include "tween/tween_handle.h"

class MeshRenderer;

namespace Corvane {

// Grows a ring while its colour runs through a gradient, and then deactivates it.
class RingEffectCase : public TweenCase {
public:
    RingEffectCase(Object& ring, float size, Gradient gradient);

    bool Validate() override { return parentObject != nullptr; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    void Show(float progress);

    Ref<MeshRenderer> ringMeshRenderer;
    float targetSize;
    Gradient targetGradient;
};

// Spreads pooled rings over the ground. A scene has one; without it nothing is shown and the handle is empty.
class RingEffectController : public Component {
public:
    ObjectTemplate ringEffectPrefab;  // carries a MeshRenderer of a ring 1 unit across
    Gradient defaultGradient;

    static TweenHandle SpawnEffect(Vector3 position, float targetSize, float time, Ease::Type easing);
    static TweenHandle SpawnEffect(Vector3 position, const Gradient& gradient, float targetSize, float time,
                                   Ease::Type easing);

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<RingEffectController> instance;

    std::unique_ptr<Pool> ringEffectPool;
};

}  // namespace Corvane
