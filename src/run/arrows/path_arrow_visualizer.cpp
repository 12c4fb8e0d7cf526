/*
 * Lays arrows along the navigation path to a target and lets each one fade and destroy itself.
 * OnFrame decides when: as soon as there is a path for a new target, else after the cooldown.
 * SpawnStaticArrows then replaces the whole trail, and gives each arrow a wait that grows with its
 * distance from the player.
 */
#include "run/arrows/path_arrow_visualizer.h"

#include "engine/motion/motion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace Pellrin {
namespace {

constexpr float kArrowScale = 0.3f;
constexpr float kAppearTime = 0.3f;  // seconds
constexpr float kLift = 0.04f;       // keeps an arrow clear of the floor

float PathLength(const std::vector<Vector3>& corners) {
    float length = 0.0f;
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
        length += Distance(corners[corner - 1], corners[corner]);
    return length;
}

}  // namespace

void ArrowUnit::AppearAndFade(float delay, float fadeDelay, float fadeDuration) {
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    GetTransform().SetLocalScale(0.0f);
    sprite->SetColor(kWhite.WithAlpha(0.0f));

    // Scaling takes no time, so only the opacity eases in. With a fadeDelay of 1 and a
    // fadeDuration of 0.5, the arrow lasts 0.3 + 1 + 0.5 = 1.8 seconds after the delay.
    Motion::Sequence()
        .ThenWait(delay)
        .Then(Motion::Scale(GetTransform(), kArrowScale, 0.0f))
        .With(Motion::Fade(sprite, 1.0f, kAppearTime))
        .ThenWait(fadeDelay)
        .Then(Motion::Fade(sprite, 0.0f, fadeDuration))
        .ThenCall({this, [this] { Destroy(GetObject()); }});
}

void PathArrowVisualizer::OnCreate() {
    // The first one survives scene changes, so a later one removes itself.
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
}

void PathArrowVisualizer::SetTarget(Transform* playerTransform, Transform* targetTransform) {
    player = playerTransform;
    target = targetTransform;
    lastUpdateTime = 0.0f;
    needsUpdate = true;
}

void PathArrowVisualizer::ResetArrows() {
    DestroyArrows();
    SetTarget(nullptr, nullptr);
    // SetTarget raises this flag, so it has to be lowered afterwards.
    needsUpdate = false;
    Log::Info("PathArrowVisualizer reset.");
}

void PathArrowVisualizer::OnFrame() {
    if (!player || !target) {
        DestroyArrows();  // they would outlive their room
        return;
    }
    if (!needsUpdate && Time::Now() - lastUpdateTime <= updateCooldown) return;

    // The first target is set before its room can be walked, so a new one waits for a path.
    const std::vector<Vector3> corners = NavMesh::CalculatePath(player->Position(), target->Position());
    // Later refreshes go on without a path: they clear the trail and wait out another cooldown.
    if (needsUpdate && corners.empty()) return;

    SpawnStaticArrows(corners);
    lastUpdateTime = Time::Now();
    needsUpdate = false;
}

void PathArrowVisualizer::SpawnStaticArrows(const std::vector<Vector3>& corners) {
    DestroyArrows();
    // A path of 10 units with a fadeDelay of 2 gives 0.2 seconds a unit. The minimum of 1 avoids a
    // division by 0 on an empty path.
    const float fadeDelayPerUnit = fadeDelay / std::max(PathLength(corners), 1.0f);

    float passed = 0.0f;                // the length of the segments before this one
    float along = arrowSpacing * 0.5f;  // the next arrow's place on this one
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Vector3 from = corners[corner - 1];
        const Vector3 direction = Normalized(corners[corner] - from);
        const float length = Distance(from, corners[corner]);
        // With a spacing of 2 and segments of 3 and 7, the arrows stand 1, 3, 5, 7 and 9 along the
        // path: the first segment leaves `along` at 3, which becomes 0 on the second. The spacing
        // has to be above 0 for this loop to end.
        while (along < length) {
            const Vector3 position = from + direction * along + kUp * kLift;
            Object& arrow = arrowPrefab.Instantiate(position, LookRotation(kUp, direction), &GetTransform());
            arrow.GetComponent<ArrowUnit>()->AppearAndFade(0.0f, fadeDelayPerUnit * (passed + along), fadeDuration);
            spawnedArrows.emplace_back(arrow);
            along += arrowSpacing;
        }
        along -= length;
        passed += length;
    }
}

void PathArrowVisualizer::DestroyArrows() {
    for (Object* arrow : spawnedArrows) Destroy(arrow);
    spawnedArrows.clear();
}

}  // namespace Pellrin
