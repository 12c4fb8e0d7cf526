#pragma once

#include <string>

#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/maths.h"

namespace Corvane::Brakkan {

// How a level editor would mark a start point. The game does not read it.
class StartPointHandles : public Component {
public:
    Color diskColor;
    float diskRadius = 0.0f;
    Vector3 textPositionOffset = kZero;
    Color textColor;
    bool displayText = false;
    bool useTextVariable = false;
    std::string text;
    float thickness = 0.0f;
};

}  // namespace Corvane::Brakkan
