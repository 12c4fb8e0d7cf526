/*
 * Shows the first TotalLocked stars and lights the first CurrentBuy; with 5 and 2, stars 2 to 4
 * stay empty.
 */
#include "player/abilities/level_stars.h"

#include "engine/canvas/graphics/image.h"
#include "player/abilities/ability_data.h"

void LevelStars::Show(const AbilityData& ability) const {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetActive(i < ability.TotalLocked);
        stars[i]->SetSprite(Sprite(i < ability.CurrentBuy ? "icons/star" : "icons/star_empty"));
    }
}
