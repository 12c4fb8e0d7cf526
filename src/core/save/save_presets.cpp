/*
 * Turns a name and tab, or an id, into the path of a preset and acts on the files there. Calls by
 * name go through PresetPath, while calls by id search the meta files of every tab. Either way an
 * empty optional means that there is nothing to act on, and it is checked before a file is
 * touched.
 */
#include "core/save/save_presets.h"

#include "core/save/serializer.h"
#include "core/utilities/io_utils.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace Corvane {

namespace {

namespace fs = std::filesystem;

fs::path PresetsFolder() {
    return Serializer::GetPersistentDataPath() / SavePresets::PRESETS_FOLDER_NAME;
}

fs::path MetaPath(fs::path preset) {
    // Appended, not swapped in as an extension, so "run.1" gives "run.1.meta" and keeps its own
    // dot.
    return preset += SavePresets::META_SUFFIX;
}

std::optional<fs::path> PresetPath(std::string_view name, std::string_view tab) {
    // Checked before joining, as an absolute name would replace the whole path in front of it.
    if (IOUtils::IsPlainName(name) && IOUtils::IsPlainName(tab)) return PresetsFolder() / tab / name;
    Log::Error(R"([Save Presets]: "{0}" in tab "{1}" is not a name inside the presets folder.)", name, tab);
    return std::nullopt;
}

void Remove(const std::optional<fs::path>& preset) {
    if (!preset) return;
    Serializer::DeleteFileAtPath(*preset);
    Serializer::DeleteFileAtPath(MetaPath(*preset));
}

}  // namespace

fs::path SavePresets::GetSavePath() {
    return Serializer::GetPersistentDataPath() / SAVE_FILE_NAME;
}

bool SavePresets::IsSaveExist(std::string_view name, std::string_view tab) {
    const std::optional<fs::path> preset = PresetPath(name, tab);
    return preset && Serializer::FileExistsAtPath(*preset);
}

void SavePresets::RemoveSave(std::string_view name, std::string_view tab) {
    Remove(PresetPath(name, tab));
}

void SavePresets::SetId(std::string_view name, std::string_view tab, std::string_view id) {
    if (const std::optional<fs::path> preset = PresetPath(name, tab)) Files::Replace(MetaPath(*preset), id);
}

std::optional<fs::path> SavePresets::GetPresetPathById(std::string_view id) {
    std::error_code absent;
    // With the error code, a missing presets folder, or a plain file among the tabs, counts as
    // empty instead of throwing.
    for (const auto& tab : fs::directory_iterator(PresetsFolder(), absent)) {
        for (const auto& file : fs::directory_iterator(tab.path(), absent)) {
            fs::path path = file.path();
            if (path.extension() != META_SUFFIX) continue;
            const Files::Saved meta = Files::ReadSaved(path);
            // Only the last extension goes, so "run.1.meta" leads back to "run.1". Of two presets
            // with the same id, the one listed first wins, and the listing has no set order.
            if (meta.outcome == Files::Saved::Outcome::Read && meta.contents == id) return path.replace_extension();
        }
    }
    return std::nullopt;
}

void SavePresets::LoadSaveById(std::string_view id) {
    const std::optional<fs::path> preset = GetPresetPathById(id);
    if (!preset) return Log::Error("[Save Presets]: Preset with id {0} doesn’t  exist!", id);
    LoadSaveFromPath(*preset);
}

void SavePresets::RemoveSaveById(std::string_view id) {
    Remove(GetPresetPathById(id));
}

}  // namespace Corvane
