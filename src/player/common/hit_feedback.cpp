#include "player/common/hit_feedback.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/canvas/text/world_text.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "player/common/view_box.h"
#include "tween/cases/material_tween_cases.h"
#include "tween/floating_texts/floating_text_controller.h"

namespace Corvane::Brakkan {
namespace {

constexpr int kMostLifts = 12;  // half lines that a number may rise by to find a clear place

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

// Lifts a new number, half a line at a time, until it covers nothing that the player must read. Where every place
// is taken, it covers another number rather than the player's health.
void MakeRoom(FloatingTextBaseBehavior& number) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Transform& view = camera->GetTransform();
    const std::vector<ViewBox> numbers = OtherNumbers(view);
    const std::vector<ViewBox> health = PlayersHealthInView(view);
    const Vector2 size = SettledSize(number);
    const Vector3 start = number.GetTransform().Position();

    std::optional<Vector3> fallback;
    for (int lift = 0; lift <= kMostLifts; ++lift) {
        const Vector3 place = start + view.Up() * ((size.y + ViewBox::kGap) * 0.5f * static_cast<float>(lift));
        const ViewBox box = BoxAt(view, place, size);
        if (!box.IsClearOf(health)) continue;
        if (box.IsClearOf(numbers)) {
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
