#pragma once

#include "run/chests/abstract_chest_behavior.h"
#include "tween/tween_handle.h"

class Image;

namespace Corvane::Brakkan {

// Opens once the player has stood beside it for a while; walking away loses the progress.
class InGameChestBehavior : public AbstractChestBehavior {
public:
    float openDuration = 3.0f;  // seconds
    Ref<Transform> fillCircleHolder;
    Ref<Image> fillCircleImage;

    void Init(std::vector<LevelSystem::DropData> drop) override;
    void ChestApproached() override;
    void ChestLeft() override;

private:
    Routine OpenSlowly();
    void ScaleCircle(float scale);

    RoutineHandle openCoroutine;
    TweenHandle circleTween;
};

}  // namespace Corvane::Brakkan
