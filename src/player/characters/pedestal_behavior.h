#pragma once

#include "engine/scene/component.h"

namespace Corvane::Brakkan {

class CharacterBehaviour;

// Shows the selected character with the current gun in the menu.
class PedestalBehavior : public Component {
public:
    Ref<CharacterBehaviour> characterBehaviour;

    // After the characters and weapons controllers.
    void Init();
};

}  // namespace Corvane::Brakkan
