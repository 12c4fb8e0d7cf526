#include "player/common/keep_off_players_health.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "player/common/view_box.h"

namespace Corvane::Brakkan {
namespace {

constexpr float kStep = 10.0f;  // canvas units between two tries
constexpr int kMostSteps = 60;

}  // namespace

void KeepOffPlayersHealth::OnStart() {
    restPosition = RectOf(*this).AnchoredPosition();
}

void KeepOffPlayersHealth::OnLateFrame() {
    RectTransform& rect = RectOf(*this);
    const Vector2 wanted = restPosition + ClearingShift();
    const float share = 1.0f - std::exp(-glideRate * Time::Delta());
    rect.SetAnchoredPosition(glm::mix(rect.AnchoredPosition(), wanted, share));
}

Vector2 KeepOffPlayersHealth::ClearingShift() const {
    const Camera* camera = Camera::Main();
    const Transform* canvas = GetTransform().Parent();
    if (!camera || !canvas) return Vector2(0.0f);
    const Transform& view = camera->GetTransform();
    const std::vector<ViewBox> health = PlayersHealthInView(view);
    if (health.empty()) return Vector2(0.0f);

    // The canvas faces the camera, so its axes are the view's, in its own units.
    const RectTransform& rect = RectOf(*this);
    const float unit = canvas->LocalScale().x;
    ViewBox restBox = BoxAt(view, GetTransform().Position(), rect.GetRect().Size() * unit);
    restBox.centre -= (rect.AnchoredPosition() - restPosition) * unit;
    const float away = restBox.centre.x >= health.front().centre.x ? 1.0f : -1.0f;

    for (int step = 0; step <= kMostSteps; ++step) {
        const float shift = kStep * static_cast<float>(step);
        for (const Vector2 move : {Vector2(0.0f, shift), Vector2(away * shift, 0.0f)}) {
            ViewBox box = restBox;
            box.centre += move * unit;
            if (box.IsClearOf(health)) return move;
        }
    }
    return Vector2(0.0f);
}

}  // namespace Corvane::Brakkan
