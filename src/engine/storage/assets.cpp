/*
 * Looks up asset files in two folders, the first match winning, and keeps one loaded object per
 * type and name. ReadFile goes through Path, and Parse through ReadFile, so a missing, unreadable
 * or malformed file comes out as an AssetError that names it. The header's Load asks FindLoaded
 * first and calls Keep only on a miss; both use the map in the shared state.
 */
#include "engine/storage/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>
#include <typeindex>

namespace fs = std::filesystem;

namespace {

struct AssetState {
    std::array<fs::path, 2> folders{BRAKKAN_ASSETS, BRAKKAN_BUILT_ASSETS};
    // The type is part of the key, so Load can cast the untyped pointer back, and one name loaded
    // as two types gives two objects.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> loaded;
};

// Never freed: static services point into the assets until the very end.
AssetState& State() {
    static auto* state = new AssetState;
    return *state;
}

std::optional<fs::path> Locate(std::string_view file) {
    for (const fs::path& folder : State().folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return std::nullopt;
}

}  // namespace

void Assets::SetFolder(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) throw AssetError(fmt::format("{}: no such assets folder", folder.string()));
    State().folders[0] = folder;
}

bool Assets::Exists(std::string_view file) {
    return Locate(file).has_value();
}

fs::path Assets::Path(std::string_view file) {
    if (std::optional<fs::path> path = Locate(file)) return *path;
    throw AssetError(fmt::format("{}: the asset is missing", (State().folders[0] / file).string()));
}

std::string Assets::ReadFile(std::string_view file) {
    const fs::path path = Path(file);
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) throw AssetError(fmt::format("{}: the asset cannot be read", path.string()));
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::set<std::string> names;
    for (const fs::path& root : State().folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            // Relative to the root, not to `folder`, so the result can be passed to Load:
            // models/a/tree.json with the ending ".json" gives "models/a/tree". The set lists a
            // file found in both roots once.
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (name.ends_with(ending)) names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

void Assets::Parse(std::string_view name, const std::function<void(Archive&)>& reader) {
    const std::string file = std::string(name) + ".json";
    try {
        Archive::Read(ReadFile(file), Archive::UnknownFields::Refuse, reader);
    } catch (const RecordError& error) {
        throw AssetError(fmt::format("{}: {}", Path(file).string(), error.what()));
    }
}

void* Assets::FindLoaded(const std::type_info& type, std::string_view name) {
    const auto& ofType = State().loaded[type];
    const auto entry = ofType.find(name);
    return entry == ofType.end() ? nullptr : entry->second.get();
}

void Assets::Keep(const std::type_info& type, std::string_view name, std::shared_ptr<void> asset,
                  const std::function<void(Archive&)>& reader) {
    // Links read by Parse may call Keep again for other assets; std::map keeps this reference and
    // the iterator below valid through those insertions.
    auto& ofType = State().loaded[type];
    const auto entry = ofType.emplace(name, std::move(asset)).first;
    try {
        Parse(name, reader);
    } catch (...) {
        // Otherwise the next Load of this name would find the half-read object and return it.
        ofType.erase(entry);
        throw;
    }
}
