#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/record.h"

// One body of a ragdoll: a capsule on a bone, in the bone's own space. A height of up to twice the radius is a ball.
struct RagdollPart {
    std::string bone;
    Vector3 center = kZero;
    float radius = 0.25f;
    float height = 0.0f;
    float swingLimit = 50.0f;  // degrees
    float twistLimit = 20.0f;  // degrees

    FIELDS(bone, center, radius, height, swingLimit, twistLimit)
};

// Gives the named bones under `figure` a collider, a Rigidbody and a joint, and puts them on `layer`. The first part is
// the trunk; every other one hangs on the nearest part above it in the hierarchy, or else on the trunk. Call it with
// the figure standing upright on its origin.
//
// The bodies start kinematic, with their colliders off. Their masses and limits suit a figure about 3 units tall: an
// explosion force of 700 knocks it over and one of 7000 or more throws it a few units.
void AddRagdoll(Transform& figure, const std::vector<RagdollPart>& parts, int layer);
