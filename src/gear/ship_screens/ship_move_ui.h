#pragma once

#include "engine/physics/physics_2d.h"

// Lets a ship's picture float: slowly up and down, and from side to side in a wave. Lengths are world units.
class ShipMoveUI : public Component {
public:
    bool canMove = true;
    Ref<Rigidbody2D> myRigi;
    float amplitude = 1.0f;  // of the wave
    float cyclesPerSecond = 1.0f;
    float maxSpeed = 0.0f;  // up and down; the speed changes by 1 a second
    Vector3 normal = kForward;

    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void Load();
    Routine ChangeSpeed();
    float WaveAt(float time) const { return std::sin(2.0f * kPi * cyclesPerSecond * time); }

    float speed = 0.0f;
    float curTime = 0.0f;
    Vector3 direction = kZero;
    Vector3 amplitudeDirection = kZero;
    Vector3 restPosition = kZero;  // local
    bool isLoad = false;
    bool isAdd = true;
};
