#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/maths.h"

class Transform;

// One weight for several limbs: at 0 they all follow their clips.
class Rig : public Component {
public:
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }

private:
    float weight = 1.0f;
};

// Bends a limb after the clips have posed it, so that its tip (a hand) reaches the target and turns as the target
// does. Towards a target out of reach the limb points straight.
class TwoBoneIK : public Component {
public:
    Ref<Transform> root;  // the shoulder
    Ref<Transform> mid;   // the elbow
    Ref<Transform> tip;   // the hand
    Ref<Transform> target;
    Ref<Transform> hint;  // optional: the elbow bends towards it
    Ref<Rig> rig;         // optional: its weight multiplies this one
    float weight = 1.0f;
    float rotationWeight = 1.0f;  // how far the tip takes the target's rotation

    void OnEnable() override;

private:
    friend class AnimationSystem;

    void Solve();
    void UndoLastSolve();
    void Reach(Vector3 goal);
    std::array<Transform*, 3> Joints() const { return {root, mid, tip}; }

    // The joints' local rotations before and after the last solve.
    std::array<Quaternion, 3> unbent{};
    std::array<Quaternion, 3> bent{};
    bool isBent = false;
};
