#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "tween/tween_handle.h"

class Rigidbody;

namespace Corvane {

// Swaps a whole model for its pieces, which fly apart and shrink away. It is a record that a component holds.
class FracturedExplosion {
public:
    Ref<Object> solidObject;
    Ref<Object> fracturedObject;  // each child is a piece with a Rigidbody
    float force = 500.0f;
    float scaleDuration = 0.3f;  // seconds
    float scaleDelay = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    FIELDS(force, scaleDuration, scaleDelay, scaleEasing)

    // Notes where the pieces belong, and shows the whole model.
    void Init();
    // Away from the pieces' parent, or from a point. Nothing happens a second time before Restore.
    void Explode(SimpleCallback onCompleted = {});
    void Explode(Vector3 position, SimpleCallback onCompleted);
    // Puts the pieces back and cancels the completion. Pieces that are still shrinking go on doing so.
    void Restore();

private:
    struct FractureData {
        Ref<Transform> parent;
        Ref<Rigidbody> rb;
        Vector3 localPos;
        Vector3 localRot;
    };

    void SetExploded(bool exploded);

    std::vector<FractureData> fractures;
    TweenHandle explodeTweenCase;
    bool isExploded = false;
};

}  // namespace Corvane
