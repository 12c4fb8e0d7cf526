/*
 * Dresses a dropped card in its weapon's picture, name and rarity colour, and swells its particle
 * object once the card has landed.
 */
#include "run/drops/weapon_card_drop_behavior.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/log.h"
#include "player/weapons/weapon_data.h"
#include "tween/cases/transform_tween_cases.h"

namespace Corvane::Brakkan {

void WeaponCardDropBehavior::SetCardData(const WeaponData* weapon) {
    if (!weapon) {
        Log::Error("Weapon data is null!");
        return;
    }
    const Color rarityColor = weapon->GetRarityData().mainColor;
    itemImage->SetSprite(weapon->Icon());
    backImage->SetColor(rarityColor);
    titleText->SetText(weapon->WeaponName());
    // Each system keeps its own alpha and takes only the colour, so a faint effect stays faint
    // whatever the rarity.
    for (const Ref<ParticleSystem>& particles : rarityParticles) {
        particles->SetStartColor(rarityColor.WithAlpha(particles->StartColor().a));
    }
}

void WeaponCardDropBehavior::Unload() {
    // Stopped first, so that the tween no longer drives the particle object while the base class
    // unloads.
    KillActive(scaleTweenCase);
    BaseDropBehavior::Unload();
}

void WeaponCardDropBehavior::OnItemLanded() {
    constexpr float kGlowScale = 7.0f;
    scaleTweenCase = DOScale(particleObject->GetTransform(), kGlowScale, 0.2f).SetEasing(Ease::Type::SineOut);
}

}  // namespace Corvane::Brakkan
