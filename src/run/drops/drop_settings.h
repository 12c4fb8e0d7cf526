#pragma once

#include "engine/scene/curve.h"
#include "run/drops/drop_items.h"

namespace Corvane::LevelSystem {

enum class DropFallingStyle { Default = 0, Coin = 1 };
ENUM_NAMES(DropFallingStyle, Default, Coin)

// How a pickup flies out of an enemy or a chest. Both curves ease a move, from 0 at the start to 1 on the ground; the
// vertical one dips below 0 to lift the pickup above where it started.
struct DropAnimation {
    DropFallingStyle fallStyle = DropFallingStyle::Default;
    AnimationCurve fallAnimationCurve;
    AnimationCurve fallYAnimationCurve;
    float fallTime = 0.0f;  // seconds
    float offsetY = 0.0f;   // the height from which it starts
    float radius = 0.0f;    // about how far away it lands

    FIELDS(fallStyle, fallAnimationCurve, fallYAnimationCurve, fallTime, offsetY, radius)
};

// The templates of the pickups that no other data names, and the throws: assets/data/drops.json.
class DropableItemSettings {
public:
    std::vector<CustomDropItem> customDropItems;
    std::vector<DropAnimation> dropAnimations;

    FIELDS(customDropItems, dropAnimations)
};

}  // namespace Corvane::LevelSystem
