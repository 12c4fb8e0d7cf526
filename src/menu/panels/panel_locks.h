#pragma once

#include <string_view>

// What opens the ability and equipment panels, and what they say until then.
namespace PanelLocks {

inline constexpr std::string_view kAbilitiesLocked = "Unlock at level 3";
inline constexpr std::string_view kEquipmentLocked = "Unlock at level 4";

bool HasAbilities();
bool HasGear();

}  // namespace PanelLocks
