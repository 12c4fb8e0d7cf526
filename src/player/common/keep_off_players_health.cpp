#include "player/common/keep_off_players_health.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/screen.h"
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
    if (!camera || !canvas) return Vector2(0.0f);

    // The canvas faces the camera; a shift is along its axes, in its own units.
    const RectTransform& rect = RectOf(*this);
    const float unit = canvas->LocalScale().x;
    const auto moved = [canvas, unit](Vector2 shift) {
        return glm::translate(Matrix4(1.0f), canvas->TransformDirection(Vector3(shift, 0.0f)) * unit);
    };
    const Matrix4 atRest = moved(restPosition - rect.AnchoredPosition()) * rect.LocalToWorld();
    const auto drawn = [&](Vector2 shift) { return ScreenRectOf(*camera, moved(shift) * atRest, rect.GetRect()); };

    // Beside a wall near the edge of the view it would hang off the screen: brought in first, by as little as shows it
    // whole, with the gap kept from the edge.
    const Rect screen = Rect::FromCorners(Vector2(0.0f), Screen::Size());
    const Rect inside = Grown(screen, -ReadingGap());
    const Rect rest = drawn(Vector2(0.0f));
    const float pixelsPerUnit = (drawn(Vector2(kStep, 0.0f)).x - rest.x) / kStep;
    const float outLeft = std::max(inside.x - rest.x, 0.0f);
    const float outRight = std::max(rest.Max().x - inside.Max().x, 0.0f);
    const Vector2 inward =
        std::abs(pixelsPerUnit) > 0.0f ? Vector2((outLeft - outRight) / pixelsPerUnit, 0.0f) : Vector2(0.0f);

    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    const HealthbarBehaviour* bar = player ? player->GetHealthbarBehaviour() : nullptr;
    const std::optional<Rect> health = bar ? ScreenRectOf(*camera, *bar) : std::nullopt;
    if (!health) return inward;
    const Rect kept = Grown(*health, ReadingGap());
    const float away = drawn(inward).Center().x >= health->Center().x ? 1.0f : -1.0f;
    // Against the screen itself, so that the gap taken above leaves room for rounding.
    const auto fits = [&](Vector2 shift) {
        const Rect at = drawn(shift);
        return !at.Overlaps(kept) && at.x >= screen.x && at.Max().x <= screen.Max().x;
    };

    for (int step = 0; step <= kMostSteps; ++step) {
        const float shift = kStep * static_cast<float>(step);
        for (const Vector2 move : {Vector2(0.0f, shift), Vector2(away * shift, 0.0f)}) {
            if (fits(inward + move)) return inward + move;
        }
    }
    return inward;
}

}  // namespace Corvane::Brakkan
