/*
 * Runs a timed opening as a routine that fills a circle while the player stays near.
 * ChestApproached starts it from zero and ChestLeft stops it, so at most one routine runs at a
 * time.
 */
#include "run/chests/in_game_chest_behavior.h"

#include "engine/canvas/graphics/image.h"
#include "engine/scene/game_time.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {

void InGameChestBehavior::Init(std::vector<LevelSystem::DropData> drop) {
    AbstractChestBehavior::Init(std::move(drop));
    fillCircleHolder->SetLocalScale(0.0f);
    fillCircleImage->SetFillAmount(0.0f);
    isRewarded = false;
}

void InGameChestBehavior::ChestApproached() {
    if (opened) return;
    openCoroutine.Stop();
    openCoroutine = StartRoutine(OpenSlowly());
}

void InGameChestBehavior::ChestLeft() {
    if (opened) return;
    ScaleCircle(0.0f);
    PlayIdle();
    openCoroutine.Stop();
}

Routine InGameChestBehavior::OpenSlowly() {
    PlayShake();
    ScaleCircle(1.0f);

    float elapsed = 0.0f;
    // With a duration of zero or less the loop is skipped, so nothing is divided by zero and the
    // chest opens at once.
    while (elapsed < openDuration) {
        elapsed += Time::Delta();
        fillCircleImage->SetFillAmount(elapsed / openDuration);
        co_await NextFrame();
    }

    // A circle still growing would overwrite the zero scale set next.
    KillActive(circleTween);
    fillCircleHolder->SetLocalScale(0.0f);
    Open();
}

void InGameChestBehavior::ScaleCircle(float scale) {
    KillActive(circleTween);
    circleTween = DOScale(fillCircleHolder, scale, 0.2f).SetEasing(Ease::Type::CubicOut);
}

}  // namespace Corvane::Brakkan
