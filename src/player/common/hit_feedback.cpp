/*
 * Makes a hit visible, as a glow that fades to black and as a rising number that DamageNumbers
 * finds room for.
 */
#include "player/common/hit_feedback.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/random.h"
#include "player/common/damage_numbers.h"
#include "tween/cases/material_tween_cases.h"

namespace Corvane::Brakkan {

void FlashOnHit(MeshRenderer& figure, Color color, TweenHandle& flash) {
    constexpr float kFlashTime = 0.32f;  // seconds

    // Two flashes running at once would both write the emission colour.
    KillActive(flash);
    figure.Properties().SetColor(ShaderProperty::kEmissionColor, color);
    flash = DOPropertyBlockColor(figure, ShaderProperty::kEmissionColor, figure.Properties(), kBlack, kFlashTime);
}

FloatingTextBaseBehavior* ShowDamageNumber(std::string_view kind, float damage, Vector3 position) {
    // Sideways and in depth only, so the height stays that of the hit.
    const Vector3 scatter{Random::Range(-0.3f, 0.3f), 0.0f, Random::Range(-0.1f, 0.1f)};
    return DamageNumbers::Spawn(kind, "-" + FormatPoints(damage), position + scatter);
}

// 2.5 gives "3", and 0.4 gives "0" although some health is left.
std::string FormatPoints(float points) {
    // Left to the formatting, a half would go to the even number.
    return fmt::format("{:.0f}", std::round(points));
}

}  // namespace Corvane::Brakkan
