#pragma once

#include <filesystem>

// The folder that holds the player's save file and preferences.
//
// The program sets it once, before the game starts. Until then it is a fresh temporary folder that goes away
// with the process, so a test or a script can never touch a player's progress by accident.
class DataFolder {
public:
    static std::filesystem::path Path();

    // Makes the folder when it is missing, and holds it for this process until another is set or the process ends.
    // If making it fails it logs an error and the game plays on unsaved. A folder that another process holds throws a
    // FatalError that names it. Should the folder be moved or removed meanwhile, the next write under its name holds
    // what stands there then, and fails while another process holds that.
    static void SetPath(const std::filesystem::path& folder);

    // Where this system keeps the current user's data for the game: brakkan under XDG_DATA_HOME, or under
    // ~/.local/share when that is unset, empty or relative. HOME is taken likewise, else the account's home folder.
    static std::filesystem::path UserFolder();
};
