#pragma once

#include "run/chests/abstract_chest_behavior.h"

class Button;
class Canvas;

namespace Corvane {
class UIGamepadButton;
}

namespace Corvane::Brakkan {

// Opens for a rewarded advertisement, whose button floats above it while the player is near. Its coins are credited
// as they are picked up, whatever becomes of the run.
class RewardedChestBehavior : public AbstractChestBehavior {
public:
    Ref<Animator> rvAnimator;  // scales the holder; it must be created first, to learn the holder's full size
    Ref<Button> rvButton;
    Ref<Transform> adHolder;
    Ref<Canvas> adCanvas;
    Ref<UIGamepadButton> gamepadButton;

    void Init(std::vector<LevelSystem::DropData> drop) override;
    void ChestApproached() override;
    void ChestLeft() override;
    void OnButtonClick();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void OnVideoEnded(bool isRewardDue);
    void ShowButton(bool isShown);
};

}  // namespace Corvane::Brakkan
