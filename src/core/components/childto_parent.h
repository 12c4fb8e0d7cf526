#pragma once

#include "engine/scene/object.h"

// A content tool that flattens wrappers: each listed object takes over the mesh and the pose of its first child.
class ChildtoParent : public Component {
public:
    std::vector<Ref<Object>> parent;

    // The children are destroyed. An object whose first child has no mesh is left as it is.
    void MeshToparent();
};
