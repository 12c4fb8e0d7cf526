#pragma once

#include "engine/scene/object_template.h"
#include "engine/storage/record.h"

namespace Corvane::Brakkan {

enum class LevelType { Default = 0, Boss = 1 };
ENUM_NAMES(LevelType, Default, Boss)

// How the levels of one type are marked in the menu's level strip.
struct LevelTypeSettings {
    LevelType levelType = LevelType::Default;
    ObjectTemplate previewObject;

    FIELDS(levelType, previewObject)

    // The game settings call these as they come and go; a marker needs neither.
    void Init() const {}
    void Unload() const {}
};

}  // namespace Corvane::Brakkan
