#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace Halvek {

// Fills the studio's pool ahead of need.
class PoolRegister : public Component {
public:
    enum class StartupPoolMode { Never, OnCreate, OnStart };

    struct Object {
        ObjectTemplate prefab;
        int size = 0;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::Never;
    std::vector<Object> pools;

    void RegisterPools();
    // Afterwards it destroys its object, or else disables itself.
    void UnRegisterPools(bool destroyOnFinished);

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Halvek
