#pragma once

#include "core/startup/init_module.h"
#include "run/levels/level_controller.h"

namespace Corvane {

// Publishes the game's settings and finds the saved level. It comes after the save and the currencies.
class GameInitModule : public InitModule {
public:
    AssetLink<LevelSystem::GameSettings> gameSettings;

    FIELDS(gameSettings)
    void AfterRead(const Archive& archive) const { archive.Require(gameSettings != nullptr, "gameSettings"); }

    std::string_view ModuleName() const override { return "Game Settings"; }
    void CreateComponent() override {
        gameSettings->Init();
        LevelSystem::LevelController::Init();
    }
};

}  // namespace Corvane
