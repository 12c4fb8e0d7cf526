#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "tween/tween.h"

namespace Corvane {
class FloatingTextBaseBehavior;
}

// How a hit shows on the character and on an enemy alike.
namespace Corvane::Brakkan {

// Lights a figure up and lets the glow die away. `flash` is the figure's running flash, which this one replaces.
void FlashOnHit(MeshRenderer& figure, Color color, TweenHandle& flash);

// A floating text of that kind, a little off `position`, in the nearest place that covers neither another damage
// number nor a health bar, so that a burst of hits stays readable. Null when the kind is unknown or nothing is clear.
FloatingTextBaseBehavior* ShowDamageNumber(std::string_view kind, float damage, Vector3 position);

// Health or damage without decimals.
std::string FormatPoints(float points);

}  // namespace Corvane::Brakkan
