#pragma once

#include "engine/scene/component.h"

namespace Corvane::Brakkan {
class PedestalBehavior;
}

namespace Corvane {

class UIController;

// Sets the Menu scene up in a fixed order and shows its first page. The weapons, characters, balance, experience and
// particles controllers are on the same object.
class MainMenuController : public Component {
public:
    static constexpr int kCreationOrder = 100;  // it sets the others up, so they are created first

    Ref<UIController> uiController;
    Ref<Brakkan::PedestalBehavior> pedestalBehavior;

    // Makes that level the saved one, and starts it.
    void LoadLevel(int worldIndex, int levelIndex);

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Corvane
