/*
 * Finds a type's icon: the first matching entry counts, and a type without one gets an empty
 * Sprite.
 */
#include "gear/tables/gear_data.h"

#include <algorithm>

Sprite Gear_Data::GearTypeData::GetGearType(GearType type) const {
    const auto entry = std::ranges::find(data, type, &GearTypeInfor::type);
    return entry == data.end() ? Sprite() : entry->icon;
}
