#pragma once

#include "engine/scene/object.h"
#include "engine/scene/object_template.h"

namespace Corvane {

// Puts the current world's light into the scene.
class LightController {
public:
    // An empty template leaves the scene's light as it is.
    static void LoadLight(const ObjectTemplate& light) { activeLight = light ? &light.Instantiate() : nullptr; }
    static void UnloadLight() { Destroy(activeLight.Get()); }

private:
    static inline Ref<Object> activeLight;
};

}  // namespace Corvane
