#pragma once

#include "engine/storage/record.h"

namespace Corvane {

// The numbers are part of the save keys.
enum class CurrencyType { Coins = 0, BuildingResources = 1 };
ENUM_NAMES(CurrencyType, Coins, BuildingResources)

}  // namespace Corvane
