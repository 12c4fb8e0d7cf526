#pragma once

#include "engine/storage/record.h"

namespace Corvane {

// A data asset for authoring tools. The game does not read it.
struct CoreSettings {
    std::string dataFolder = "Assets/Project Files/Data";
    std::string scenesFolder = "Assets/Project Files/Game/Scenes";
    std::string initSceneName = "Init";
    bool autoLoadInitializer = true;
    bool useCustomInspector = true;
    bool useHierarchyIcons = true;
    Color adsDummyBackgroundColor{0.1f, 0.2f, 0.35f, 1.0f};
    Color adsDummyMainColor{0.15f, 0.37f, 0.6f, 1.0f};
    FIELDS(dataFolder, scenesFolder, initSceneName, autoLoadInitializer, useCustomInspector, useHierarchyIcons,
           adsDummyBackgroundColor, adsDummyMainColor)
};

}  // namespace Corvane
