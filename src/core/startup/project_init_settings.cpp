#include "core/startup/project_init_settings.h"

#include <algorithm>

namespace Corvane {

namespace {

struct ModuleKind {
    RegisterModuleAttribute attribute;
    std::unique_ptr<InitModule> (*read)(Archive&);
};

std::vector<ModuleKind> kinds;

std::unique_ptr<InitModule> ReadEntry(Archive entry) {
    if (entry.IsNull()) return nullptr;

    Archive nameField = entry.Member("module");
    const auto name = nameField.As<std::string>();
    std::string knownNames;
    for (const ModuleKind& kind : kinds) {
        if (kind.attribute.Path == name) return kind.read(entry);
        knownNames += (knownNames.empty() ? "" : ", ") + kind.attribute.Path;
    }
    nameField.Fail("one of " + knownNames);
}

}  // namespace

void ProjectInitSettings::AddKind(RegisterModuleAttribute attribute, ModuleReader reader) {
    const auto isLower = [&](const ModuleKind& kind) { return kind.attribute.Order < attribute.Order; };
    const auto place = std::find_if(kinds.begin(), kinds.end(), isLower);
    kinds.insert(place, {std::move(attribute), reader});
}

void ProjectInitSettings::Init(Initializer& /*initializer*/) {
    for (const auto& entry : modules) {
        if (entry) entry->CreateComponent();
    }
}

void ProjectInitSettings::Fields(Archive& archive) {
    if (!archive.IsReading()) return;
    Archive list = archive.Member("modules");
    modules.clear();
    for (std::size_t i = 0; i < list.ListSize(); ++i) modules.push_back(ReadEntry(list.Element(i)));
}

}  // namespace Corvane
