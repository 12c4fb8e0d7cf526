#pragma once

#include "engine/scene/object_template.h"
#include "player/body/base_character_graphics.h"

namespace Corvane::Brakkan {

// A model that runs forward, or strafes while it faces an enemy, and kicks up dust at every step.
class CharacterGraphics : public BaseCharacterGraphics {
public:
    static constexpr AnimationId ANIMATOR_MOVEMENT_SPEED = "Speed";
    static constexpr AnimationId ANIMATOR_RUNNING_HASH = "IsRunning";
    static constexpr AnimationId ANIMATOR_MOVEMENT_X_HASH = "MovementX";
    static constexpr AnimationId ANIMATOR_MOVEMENT_Y_HASH = "MovementY";

    ObjectTemplate footstepParticlePrefab;
    Ref<Transform> leftFootTransform;
    Ref<Transform> rightFootTransform;
    float baseStepInterval = 0.25f;  // seconds between steps at full speed

    void OnMovingStarted() override;
    void OnMovingStoped() override;
    void OnMoving(float speedPercent, Vector3 direction, bool isTargetFound) override;
    void Reload() override;
    void Disable() override;
    void Activate() override;

private:
    void AdvanceFootsteps(float speedPercent);

    bool useLeftFoot = false;
    float footstepTimer = 0.0f;
};

}  // namespace Corvane::Brakkan
