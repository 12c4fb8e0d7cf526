#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class Camera;
class Canvas;

// Sprays pictures of coins across a canvas into a counter. It pays nothing: that is the caller's job.
class CoinFlyToUI : public Component {
public:
    ObjectTemplate coinPrefab;
    Ref<Transform> targetUI;
    Ref<Canvas> canvas;
    Ref<Camera> uiCamera;  // none for an overlay canvas
    int coinCount = 10;
    float spread = 50.0f;   // canvas units
    float duration = 0.8f;  // seconds for each coin

    // From a place in the scene, as the main camera sees it.
    void SpawnCoins(Vector3 worldPosition);
    // From a piece of the interface.
    void SpawnCoins(const Transform& source);
    // Moves the counter to `target`, and sprays from this component's own place in the scene.
    void Woodtocity(Vector3 target);

private:
    Vector2 ScreenPointOf(const Transform& element) const;
    void SprayFrom(Vector2 screenPoint);
    Routine Spray(Vector2 start, Vector2 target);
};
