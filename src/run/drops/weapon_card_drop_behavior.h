#pragma once

#include <vector>

#include "run/drops/base_drop_behavior.h"

class Image;
class ParticleSystem;
class Text;

namespace Corvane::Brakkan {

// A weapon's card. It is only for show: the cards are credited when the level is complete.
class WeaponCardDropBehavior : public BaseDropBehavior {
public:
    Ref<Image> itemImage;
    Ref<Image> backImage;
    Ref<Text> titleText;
    Ref<Object> particleObject;  // grows when the card lands
    std::vector<Ref<ParticleSystem>> rarityParticles;

    void SetCardData(const WeaponData* weapon);

    void Unload() override;
    void OnItemLanded() override;
    void ApplyReward(bool /*autoReward*/ = false) override {}

private:
    TweenHandle scaleTweenCase;
};

}  // namespace Corvane::Brakkan
