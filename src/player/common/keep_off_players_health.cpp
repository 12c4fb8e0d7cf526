#include "player/common/keep_off_players_health.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/screen_rects.h"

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
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    const HealthbarBehaviour* bar = player ? player->GetHealthbarBehaviour() : nullptr;
    if (!camera || !canvas || !bar) return Vector2(0.0f);
    const std::optional<Rect> health = ScreenRectOf(*camera, *bar);
    if (!health) return Vector2(0.0f);
    const Rect kept = Grown(*health, ReadingGap());

    // The canvas faces the camera; a shift is along its axes, in its own units.
    const RectTransform& rect = RectOf(*this);
    const float unit = canvas->LocalScale().x;
    const auto moved = [canvas, unit](Vector2 shift) {
        return glm::translate(Matrix4(1.0f), canvas->TransformDirection(Vector3(shift, 0.0f)) * unit);
    };
    const Matrix4 atRest = moved(restPosition - rect.AnchoredPosition()) * rect.LocalToWorld();
    const float away = ScreenRectOf(*camera, atRest, rect.GetRect()).Center().x >= health->Center().x ? 1.0f : -1.0f;

    for (int step = 0; step <= kMostSteps; ++step) {
        const float shift = kStep * static_cast<float>(step);
        for (const Vector2 move : {Vector2(0.0f, shift), Vector2(away * shift, 0.0f)}) {
            if (!ScreenRectOf(*camera, moved(move) * atRest, rect.GetRect()).Overlaps(kept)) return move;
        }
    }
    return Vector2(0.0f);
}

}  // namespace Corvane::Brakkan
