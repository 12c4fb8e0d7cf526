/*
 * Shows pooled sparks at random free places for as long as its routine runs. A place's active flag
 * is the record of its use: PickFreePosition looks for inactive ones, ShowSpark switches one on,
 * and the end of the spark's tween switches it off. OnStart must have made the pool before a spark
 * is shown.
 */
#include "ui/widgets/sparks_ui_animation.h"

#include "engine/scene/random.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane {

void SparksUIAnimation::OnStart() {
    sparkPool = std::make_unique<Pool>(sparkPrefab, "UI Spark");
    for (const Ref<RectTransform>& position : sparkPositions) position->SetActive(false);
}

void SparksUIAnimation::OnDestroy() {
    if (sparkPool) PoolManager::DestroyPool(sparkPool.get());
}

void SparksUIAnimation::StartAnimation() {
    // Without this, a second call would leave two routines adding sparks.
    StopAnimation();
    if (!sparkPositions.empty()) sparkRoutine = StartRoutine(Twinkle());
}

Routine SparksUIAnimation::Twinkle() {
    while (true) {
        co_await Seconds(Random::Range(0.2f, 0.5f));
        if (RectTransform* position = PickFreePosition()) ShowSpark(position);
    }
}

RectTransform* SparksUIAnimation::PickFreePosition() const {
    std::vector<RectTransform*> free;
    for (RectTransform* position : sparkPositions) {
        if (position && !position->GetObject().IsActiveSelf()) free.push_back(position);
    }
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

void SparksUIAnimation::ShowSpark(Ref<RectTransform> position) {
    position->SetActive(true);
    const Ref<Transform> spark = sparkPool->GetPooledObject()->GetTransform();
    spark->SetParent(position);
    spark->SetLocalPose(kZero, kNoRotation, kZero);

    // Stopping the animation ends only the routine, so sparks already on show still finish and
    // free their places here.
    const auto putAway = [spark, position] {
        spark->SetActive(false);
        spark->SetParent(nullptr);
        position->SetActive(false);
    };
    DOPushScale(spark, Random::Range(0.4f, 1.2f), 0.0f, 0.5f, 0.4f, Ease::Type::CircOut, Ease::Type::CircIn)
        .OnComplete({spark, putAway});
}

}  // namespace Corvane
