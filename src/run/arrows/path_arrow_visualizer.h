#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace Pellrin {

// One arrow of a trail. Its object also carries a SpriteRenderer.
class ArrowUnit : public Component {
public:
    // All in seconds. It destroys its object once it has faded.
    void AppearAndFade(float delay, float fadeDelay, float fadeDuration);
};

// Every few seconds, lays a trail of arrows along the way from the player to a target, which fades from the player's
// end. There is one, and it outlives the scenes.
class PathArrowVisualizer : public Component {
public:
    static inline Ref<PathArrowVisualizer> instance;

    ObjectTemplate arrowPrefab;  // carries an ArrowUnit
    float arrowSpacing = 2.0f;
    float updateCooldown = 4.0f;  // seconds between trails
    float fadeDelay = 2.0f;       // seconds until the far end starts to fade
    float fadeDuration = 0.5f;    // seconds

    // Either may be null, for no trail.
    void SetTarget(Transform* playerTransform, Transform* targetTransform);
    void ResetArrows();

    void OnCreate() override;
    void OnFrame() override;

private:
    void SpawnStaticArrows(const std::vector<Vector3>& corners);
    void DestroyArrows();

    Ref<Transform> player;
    Ref<Transform> target;
    std::vector<Ref<Object>> spawnedArrows;
    float lastUpdateTime = 0.0f;
    bool needsUpdate = false;
};

}  // namespace Pellrin
