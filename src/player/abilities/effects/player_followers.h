#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace Corvane {

// Keeps its object with the player, a moment behind.
class PlayerFollower : public Component {
public:
    Vector3 offset = kZero;

    explicit PlayerFollower(float seconds) : smoothTime(seconds) {}

    void OnLateFrame() override;

private:
    float smoothTime;
    Vector3 velocity = kZero;
};

// The bubble around the player. InGameAbility changes its look at the first hit.
class Shield_Controller : public PlayerFollower {
public:
    Ref<Object> Materialname;  // its renderer shows the shield's state
    MaterialPtr OriginalM;
    MaterialPtr Newm;  // with one hit left

    Shield_Controller() : PlayerFollower(0.05f) {}

    void OnCreate() override;
};

// Marks a zone's object.
class ZoneAbility : public Component {};

namespace Brakkan {

// A ring of fire, lightning or poison around the player, which hurts every enemy inside at every physics step.
class ZoneController : public PlayerFollower {
public:
    float Damage = 0.0f;
    AudioClip startSound;

    ZoneController() : PlayerFollower(0.07f) {}

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Brakkan
}  // namespace Corvane
