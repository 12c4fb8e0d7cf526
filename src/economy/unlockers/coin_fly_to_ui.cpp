/*
 * Turns a scene position or an interface element into a screen point, then sends a staggered
 * stream of coin objects from there to the counter. Start and target are both converted to the
 * canvas's local space before the routine begins. Each coin then moves on its own and is destroyed
 * on arrival.
 */
#include "economy/unlockers/coin_fly_to_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/motion/motion.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"

namespace {

constexpr float kCoinInterval = 0.05f;  // seconds

// Kept out of the routine below: a lambda written inside a coroutine reads to the checker as a coroutine itself.
void FlyAndVanish(const Ref<Object>& coin, Vector2 target, float duration) {
    // The lambda holds its own copy of the reference, because the move ends long after this
    // function has returned.
    Motion::AnchoredMove(RectOf(*coin), target, duration).SetEase(MotionEase::InOutQuad).OnComplete(Unowned([coin] {
        Destroy(coin.Get());
    }));
}

}  // namespace

void CoinFlyToUI::SpawnCoins(Vector3 worldPosition) {
    if (const Camera* camera = Camera::Main()) SprayFrom(Vector2(camera->WorldToScreenPoint(worldPosition)));
}

void CoinFlyToUI::SpawnCoins(const Transform& source) {
    SprayFrom(ScreenPointOf(source));
}

void CoinFlyToUI::Woodtocity(Vector3 target) {
    targetUI->SetPosition(target);
    SpawnCoins(GetTransform().Position());
}

Vector2 CoinFlyToUI::ScreenPointOf(const Transform& element) const {
    // Without a camera the element's position already is its screen point, as on an overlay
    // canvas.
    return Vector2(uiCamera ? uiCamera->WorldToScreenPoint(element.Position()) : element.Position());
}

void CoinFlyToUI::SprayFrom(Vector2 screenPoint) {
    const RectTransform& area = canvas->GetRectTransform();
    const auto start = area.ScreenPointToLocalPoint(screenPoint, uiCamera);
    const auto target = area.ScreenPointToLocalPoint(ScreenPointOf(*targetUI), uiCamera);
    // If either point cannot be placed on the canvas, no coins appear.
    if (start && target) StartRoutine(Spray(*start, *target));
}

Routine CoinFlyToUI::Spray(Vector2 start, Vector2 target) {
    for (int i = 0; i < coinCount; ++i) {
        const Ref<Object> coin = coinPrefab.Instantiate(&canvas->GetTransform());
        const Vector2 offset{Random::Range(-spread, spread), Random::Range(-spread, spread)};
        RectOf(*coin).SetAnchoredPosition(start + offset);
        FlyAndVanish(coin, target, duration);
        // With 10 coins the last starts after 9 * 0.05 = 0.45 seconds and, at a duration of 0.8,
        // arrives at about 1.25.
        co_await Seconds(kCoinInterval);
    }
}
