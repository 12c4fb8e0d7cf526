/*
 * Names the fields of a reward for the archive and, after reading, requires the data that its type
 * depends on.
 */
#include "run/drops/drop_data.h"

#include "player/characters/character_data.h"
#include "player/weapons/weapon_data.h"

namespace Corvane::LevelSystem {

void DropData::Fields(Archive& archive) {
    // The names and the arguments have to stay in the same order.
    archive.FieldList("DropType, CurrencyType, Weapon, Amount, Character, Level", DropType, CurrencyType, Weapon,
                      Amount, Character, Level);
}

void DropData::AfterRead(const Archive& archive) const {
    const bool needsWeapon = DropType == DropableItemType::Weapon || DropType == DropableItemType::WeaponCard;
    // Reads as "if needed, then present": a heal passes without a Weapon.
    archive.Require(!needsWeapon || Weapon, "a Weapon");
    archive.Require(DropType != DropableItemType::Character || Character, "a Character");
    archive.Require(Amount >= 0, "an Amount of 0 or more");
}

}  // namespace Corvane::LevelSystem
