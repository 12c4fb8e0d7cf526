#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Corvane {

// Named copies of the save file, kept for testing under SavePresets/TAB/NAME in the data folder. A preset's id is the
// text of the file NAME.meta beside it. A name or a tab that is not one plain file name is refused with an error.
class SavePresets {
public:
    using Path = std::filesystem::path;

    static constexpr std::string_view PRESET_FOLDER_PREFIX = "SavePresets/";
    static constexpr std::string_view PRESETS_FOLDER_NAME = "SavePresets";
    static constexpr std::string_view DEFAULT_DIRECTORY = "Custom";
    static constexpr std::string_view SAVE_FILE_NAME = "save";
    static constexpr std::string_view META_SUFFIX = ".meta";
    static constexpr char SEPARATOR = '/';

    static Path GetSavePath();
    static bool IsSaveExist(std::string_view name, std::string_view tab = DEFAULT_DIRECTORY);
    static void RemoveSave(std::string_view name, std::string_view tab = DEFAULT_DIRECTORY);

    static void SetId(std::string_view name, std::string_view tab, std::string_view id);
    static std::optional<Path> GetPresetPathById(std::string_view id);
    static void LoadSaveById(std::string_view id);
    static void RemoveSaveById(std::string_view id);

    // Presets are made and loaded by authoring tools only. In the game these do nothing.
    static void LoadSaveFromPath(const Path& /*path*/) {}
    static void CreateSavePreset(std::string_view /*name*/, std::string_view /*tab*/ = DEFAULT_DIRECTORY) {}
    static void CreateSave(std::string_view /*name*/, std::string_view /*tab*/ = DEFAULT_DIRECTORY,
                           std::string_view /*id*/ = {}) {}
};

}  // namespace Corvane
