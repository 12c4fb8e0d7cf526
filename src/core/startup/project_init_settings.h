#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/init_module.h"

namespace Corvane {

class Initializer;

// How a kind of module is presented to whoever edits the list. It has no bearing on when the module runs.
struct RegisterModuleAttribute {
    std::string Path;
    bool Core = false;
    int Order = 0;  // kinds are listed from the highest down
};

// The start-up modules, in the order in which they run. In the data file each entry is null, or a record whose "module"
// names a registered kind and whose other fields are that kind's settings.
class ProjectInitSettings {
public:
    std::vector<std::unique_ptr<InitModule>> modules;

    // Makes a kind known under its ModuleName. Call it before the settings are read.
    template <std::derived_from<InitModule> T>
    static void RegisterModule(bool core = false, int order = 0) {
        AddKind({std::string(T().ModuleName()), core, order}, &ReadModule<T>);
    }

    const std::vector<std::unique_ptr<InitModule>>& Modules() const { return modules; }

    void Init(Initializer& initializer);

    template <class T>
    T* GetModule() const {
        for (const auto& entry : modules) {
            if (T* found = dynamic_cast<T*>(entry.get())) return found;
        }
        return nullptr;
    }

    // The list is only ever read.
    void Fields(Archive& archive);

private:
    using ModuleReader = std::unique_ptr<InitModule> (*)(Archive&);

    template <class T>
    static std::unique_ptr<InitModule> ReadModule([[maybe_unused]] Archive& archive) {
        auto read = std::make_unique<T>();
        if constexpr (requires { read->Fields(archive); }) Transfer(archive, *read);
        return read;
    }

    static void AddKind(RegisterModuleAttribute attribute, ModuleReader reader);
};

}  // namespace Corvane
