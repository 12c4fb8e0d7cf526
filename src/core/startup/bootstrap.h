#pragma once

#include "engine/scene/component.h"
#include "engine/storage/record.h"

namespace Halvek {

// The studio's start-up settings. Loading the data asset sets the frame rate and the studio's log switch.
struct Bootstrap {
    bool useTargetFPS = true;
    int targetFPS = 60;
    bool logEnable = true;
    bool preloadAnalytics = true;
    bool preloadAds = true;
    FIELDS(useTargetFPS, targetFPS, logEnable, preloadAnalytics, preloadAds)

    void AfterRead(Archive& archive) const;
    void AssignStart() const;
};

// Starts the studio's services from a scene. Its object outlives scene changes.
class ApiBootstrap : public Component {
public:
    bool preloadAnalytics = true;

    void OnCreate() override;
};

}  // namespace Halvek
