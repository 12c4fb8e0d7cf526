#pragma once

#include <string_view>

#include "engine/storage/record.h"

namespace Corvane {

// One step of start-up, which sets one service up. A kind of module lists its settings with FIELDS, is registered by
// one line in content/init_modules.cpp, and runs where assets/data/project_init_settings.json names it. A module
// lives for the whole process, so a service may keep pointers into its settings.
class InitModule {
public:
    virtual ~InitModule() = default;

    // The name by which the module list asks for this kind.
    virtual std::string_view ModuleName() const = 0;
    // Components that must last go on Initializer::GameObject().
    virtual void CreateComponent() = 0;
};

}  // namespace Corvane
