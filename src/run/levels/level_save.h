#pragma once

#include "core/save/save_controller.h"

namespace Corvane::Brakkan {

// Where the player stands: the level that is played next. Both indices start at 0.
struct LevelSave : ISaveObject {
    int WorldIndex = 0;
    int LevelIndex = 0;
    int LastCompletedLevelCoinBalance = 0;

    static LevelSave& Get() { return *SaveController::GetSaveObject<LevelSave>("level"); }

    FIELDS(WorldIndex, LevelIndex, LastCompletedLevelCoinBalance)
};

}  // namespace Corvane::Brakkan
