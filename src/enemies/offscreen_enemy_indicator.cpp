/*
 * Keeps a marker in step with one enemy: OnFrame() fades it in or out when the enemy's visibility
 * changes, and moves it as long as it is not fully transparent. The work is done in viewport
 * units, where the screen runs from 0 to 1, and turned into canvas units when the marker is
 * placed.
 */
#include "enemies/offscreen_enemy_indicator.h"

#include "enemies/base_enemy_behavior.h"
#include "engine/render/camera.h"
#include "tween/cases/graphic_tween_cases.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kFadeDuration = 0.3f;  // seconds
constexpr Vector2 kViewportCenter{0.5f, 0.5f};

Vector2 MoveToN(Vector2 point, Axis axis, float n) {
    const Vector2 way = point - kViewportCenter;
    // Such a line never changes its coordinate on this axis, and the division below would be by
    // zero.
    if (way[axis] == 0.0f) return point;
    // For the point (1.5, 1) and an x of 1, way is (1, 0.5) and the factor 0.5, which gives (1,
    // 0.75).
    return kViewportCenter + way * ((n - kViewportCenter[axis]) / way[axis]);
}

}  // namespace

void OffscreenEnemyIndicator::Init(BaseEnemyBehavior& watched, const RectTransform& parent,
                                   const RectTransform& baseCanvasRect) {
    enemy = watched;
    screenSize = baseCanvasRect.Size();
    // The offsets are insets from the canvas edges: at a width of 1000, 50 on the left gives 0.05
    // and -50 on the right gives 0.95.
    parentViewportMin = parent.OffsetMin() / screenSize;
    parentViewportMax = (screenSize + parent.OffsetMax()) / screenSize;

    isEnemyVisible = watched.IsVisible();
    if (!isEnemyVisible) Show();
}

void OffscreenEnemyIndicator::OnEnable() {
    image->SetAlpha(0.0f);
}

void OffscreenEnemyIndicator::Show() {
    // A fade-out left running would set isTransparent at its end and freeze the marker.
    KillActive(fadeCase);
    fadeCase = DOFade(image, 1.0f, kFadeDuration);
    isTransparent = false;
}

void OffscreenEnemyIndicator::Hide() {
    KillActive(fadeCase);
    fadeCase = DOFade(image, 0.0f, kFadeDuration).OnComplete({this, [this] { isTransparent = true; }});
}

void OffscreenEnemyIndicator::OnFrame() {
    if (!enemy || !Camera::Main()) return;

    if (isEnemyVisible != enemy->IsVisible()) {
        isEnemyVisible = !isEnemyVisible;
        isEnemyVisible ? Hide() : Show();
    }
    if (!isTransparent) PointAt(Vector2(Camera::Main()->WorldToViewportPoint(enemy->Position())));
}

void OffscreenEnemyIndicator::PointAt(Vector2 viewportPoint) {
    const Vector2 inside = glm::clamp(viewportPoint, parentViewportMin, parentViewportMax);
    rect->SetAnchoredPosition((inside - parentViewportMin) * screenSize);

    // Towards an edge or a corner: a multiple of 45 degrees.
    const Vector2 side = glm::sign(viewportPoint - inside);
    // The point is inside the parent, so there is no edge to point at and the last rotation stays.
    if (side == Vector2(0.0f)) return;
    rect->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(side.y, side.x) * kRadiansToDegrees});
}

Vector2 OffscreenEnemyIndicator::MoveXToN(Vector2 point, float n) {
    return MoveToN(point, kHorizontal, n);
}

Vector2 OffscreenEnemyIndicator::MoveYToN(Vector2 point, float n) {
    return MoveToN(point, kVertical, n);
}

}  // namespace Corvane::Brakkan
