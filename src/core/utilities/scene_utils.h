#pragma once

#include <string_view>

namespace Corvane {

class SceneUtils {
public:
    // Whether a scene has that name, whatever its case, its folder and its ending.
    static bool DoesSceneExist(std::string_view name);
};

}  // namespace Corvane
