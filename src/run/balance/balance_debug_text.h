#pragma once

#include "engine/scene/object.h"

namespace Corvane::Brakkan {

// For development: writes the level, the power and the difficulty into the text on its object.
class BalanceDebugText : public Component {
public:
    // Puts one on a canvas of its own under the main one, and gives that canvas's object.
    static Object& Create();

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateText() const;
};

}  // namespace Corvane::Brakkan
