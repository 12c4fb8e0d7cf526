#pragma once

#include <vector>

#include "engine/scene/object.h"

class Rigidbody;

namespace Corvane::Brakkan {

// Switches a figure's ragdoll (see AddRagdoll) between following its animation and falling.
class RagdollBehavior {
public:
    // One body, with the pose that it had at the start.
    class RigidbodyCase {
    public:
        explicit RigidbodyCase(Rigidbody& body);

        void Disable();
        void Activate();
        void AddForce(Vector3 point, float force, float radius);
        void Reset();

    private:
        void SetFalling(bool isFalling);

        Ref<Rigidbody> rigidbody;
        Ref<Collider> collider;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
    };

    // Takes in, and disables, every body under `parent` that is on the ragdolls' layer.
    void Init(Transform& parent);

    void Activate();
    void ActivateWithForce(Vector3 point, float force, float radius);
    void Disable();
    void Reset();

private:
    std::vector<RigidbodyCase> rbCases;
};

}  // namespace Corvane::Brakkan
