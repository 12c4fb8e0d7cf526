#pragma once

#include "core/save/save_controller.h"
#include "core/startup/init_module.h"

namespace Corvane {

// Loads the save. It comes before every module that asks for a record.
class SaveInitModule : public InitModule {
public:
    float autoSaveDelay = 0.0f;  // seconds; 0 for no auto-save
    bool cleanSaveStart = false;
    std::string webGLPrefix = "gameName";
    FIELDS(autoSaveDelay, cleanSaveStart, webGLPrefix)

    std::string_view ModuleName() const override { return "Save Controller"; }
    void CreateComponent() override { SaveController::Init(autoSaveDelay, cleanSaveStart); }
};

}  // namespace Corvane
