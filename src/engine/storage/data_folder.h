#pragma once

#include <filesystem>

// The folder that holds the player's save file and preferences.
//
// The program sets it once, before the game starts. Until then it is a fresh temporary folder that goes away
// with the process, so a test or a script can never touch a player's progress by accident.
class DataFolder {
public:
    static std::filesystem::path Path();

    // Makes the folder when it is missing. If that fails it logs an error and the game plays on unsaved.
    static void SetPath(const std::filesystem::path& folder);

    // Where this system keeps the current user's data for the game.
    static std::filesystem::path UserFolder();
};
