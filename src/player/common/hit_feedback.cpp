#include "player/common/hit_feedback.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/world_text.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "player/character_behaviour.h"
#include "player/common/healthbar_behaviour.h"
#include "tween/cases/material_tween_cases.h"
#include "tween/floating_texts/floating_text_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr int kMostLifts = 12;  // half lines that a number may rise by to find a clear place
constexpr float kGap = 0.08f;   // units kept between two texts

// A rectangle as the camera sees it: its middle along the view's right and up axes, and its size. Things that stand
// near each other are far nearer to one another than to the camera, so the view's slant is left out.
struct ViewBox {
    Vector2 centre;
    Vector2 size;

    bool Overlaps(const ViewBox& other) const {
        const Vector2 apart = glm::abs(centre - other.centre);
        const Vector2 room = (size + other.size) * 0.5f + kGap;
        return apart.x < room.x && apart.y < room.y;
    }
};

ViewBox BoxAt(const Transform& view, Vector3 position, Vector2 size) {
    return {{glm::dot(position, view.Right()), glm::dot(position, view.Up())}, size};
}

// The damage numbers that may still be showing.
std::vector<Ref<FloatingTextBaseBehavior>>& Numbers() {
    static std::vector<Ref<FloatingTextBaseBehavior>> numbers;
    return numbers;
}

// Its size once it has settled.
Vector2 SettledSize(const FloatingTextBaseBehavior& number) {
    const Vector3 scale = number.DefaultScale();
    return number.textRef->TextBounds().Size() * Vector2(scale.x, scale.y);
}

// Where the other numbers stand.
std::vector<ViewBox> OtherNumbers(const Transform& view) {
    std::vector<ViewBox> taken;
    for (const FloatingTextBaseBehavior* number : Numbers()) {
        taken.push_back(BoxAt(view, number->GetTransform().Position(), SettledSize(*number)));
    }
    return taken;
}

// The player's health bar with its figure, which nothing may hide.
std::vector<ViewBox> PlayersHealth(const Transform& view) {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    const HealthbarBehaviour* bar = player ? player->GetHealthbarBehaviour() : nullptr;
    if (!bar || !bar->GetObject().IsActiveInHierarchy()) return {};

    std::vector<ViewBox> taken;
    const Vector3 scale = bar->GetTransform().LocalScale();
    const std::initializer_list<const Component*> parts = {bar, bar->healthText.Get()};
    for (const Component* part : parts) {
        if (!part) continue;
        const Rect& rect = RectOf(*part).GetRect();
        const Vector3 middle = part->GetTransform().TransformPoint(Vector3(rect.Center(), 0.0f));
        taken.push_back(BoxAt(view, middle, rect.Size() * Vector2(scale.x, scale.y)));
    }
    return taken;
}

bool IsClear(const ViewBox& box, const std::vector<ViewBox>& taken) {
    return std::ranges::none_of(taken, [&](const ViewBox& other) { return box.Overlaps(other); });
}

// Lifts a new number, half a line at a time, until it covers nothing that the player must read. Where every place
// is taken, it covers another number rather than the player's health.
void MakeRoom(FloatingTextBaseBehavior& number) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Transform& view = camera->GetTransform();
    const std::vector<ViewBox> numbers = OtherNumbers(view);
    const std::vector<ViewBox> health = PlayersHealth(view);
    const Vector2 size = SettledSize(number);
    const Vector3 start = number.GetTransform().Position();

    std::optional<Vector3> fallback;
    for (int lift = 0; lift <= kMostLifts; ++lift) {
        const Vector3 place = start + view.Up() * ((size.y + kGap) * 0.5f * static_cast<float>(lift));
        const ViewBox box = BoxAt(view, place, size);
        if (!IsClear(box, health)) continue;
        if (IsClear(box, numbers)) {
            number.GetTransform().SetPosition(place);
            return;
        }
        if (!fallback) fallback = place;
    }
    if (fallback) number.GetTransform().SetPosition(*fallback);
}

}  // namespace

void FlashOnHit(MeshRenderer& figure, Color color, TweenHandle& flash) {
    constexpr float kFlashTime = 0.32f;  // seconds

    KillActive(flash);
    figure.Properties().SetColor(ShaderProperty::kEmissionColor, color);
    flash = DOPropertyBlockColor(figure, ShaderProperty::kEmissionColor, figure.Properties(), kBlack, kFlashTime);
}

FloatingTextBaseBehavior* ShowDamageNumber(std::string_view kind, float damage, Vector3 position) {
    const Vector3 scatter{Random::Range(-0.3f, 0.3f), 0.0f, Random::Range(-0.1f, 0.1f)};
    std::erase_if(Numbers(), [](const FloatingTextBaseBehavior* number) {
        return !number || !number->GetObject().IsActiveInHierarchy();
    });
    FloatingTextBaseBehavior* number =
        FloatingTextController::SpawnFloatingText(kind, "-" + FormatPoints(damage), position + scatter);
    if (!number || !number->textRef) return number;
    MakeRoom(*number);
    Numbers().emplace_back(*number);
    return number;
}

std::string FormatPoints(float points) {
    // Left to the formatting, a half would go to the even number.
    return fmt::format("{:.0f}", std::round(points));
}

}  // namespace Corvane::Brakkan
