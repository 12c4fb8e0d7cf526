#pragma once

#include <memory>
#include <vector>

#include "core/pools/pool.h"
#include "engine/canvas/rect_transform.h"

namespace Corvane {

// Lets sparks twinkle at random among a set of places, one at a time at each.
class SparksUIAnimation : public Component {
public:
    ObjectTemplate sparkPrefab;
    std::vector<Ref<RectTransform>> sparkPositions;

    void StartAnimation();
    void StopAnimation() { sparkRoutine.Stop(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Twinkle();
    RectTransform* PickFreePosition() const;
    void ShowSpark(Ref<RectTransform> position);

    std::unique_ptr<Pool> sparkPool;
    RoutineHandle sparkRoutine;
};

}  // namespace Corvane
