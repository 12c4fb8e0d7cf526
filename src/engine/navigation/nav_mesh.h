#pragma once

#include <optional>
#include <vector>

#include "engine/scene/maths.h"

// Questions about the present navigation mesh. Without one, nothing is found.
class NavMesh {
public:
    // The nearest point of the mesh, if it is within `maxDistance`.
    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

    // The corners of the shortest way, both ends included. It ends as near as it can to a goal that cannot be
    // reached, and is empty when `from` is not near the mesh.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);
};
