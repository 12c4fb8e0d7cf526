#pragma once

#include "core/startup/init_module.h"
#include "tween/ease.h"

namespace Corvane {

// Starts the tween engine and hands it the project's named easing curves.
class TweenInitModule : public InitModule {
public:
    std::vector<CustomEasingFunction> customEasingFunctions;
    // How many cases each loop has room for at first.
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;

    FIELDS(customEasingFunctions, tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount)

    std::string_view ModuleName() const override { return "Tween"; }
    void CreateComponent() override;
};

}  // namespace Corvane
