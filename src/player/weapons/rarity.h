#pragma once

#include "engine/storage/record.h"

namespace Corvane::Brakkan {

enum class Rarity { Common, Uncomon, Rare, Epic, Legendary };
ENUM_NAMES(Rarity, Common, Uncomon, Rare, Epic, Legendary)

// How a weapon's rarity is shown. It has no effect on a fight.
struct RarityData {
    Rarity rarity = Rarity::Common;
    std::string name;
    Color mainColor;
    Color textColor;

    FIELDS(rarity, name, mainColor, textColor)
};

}  // namespace Corvane::Brakkan
