#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations for the player's data. None of them throws, and any thread may call them.
class Files {
public:
    // False only when there is surely nothing at the path.
    static bool Exists(const std::filesystem::path& file);

    // Empty when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Gives the file new contents, making its folder if need be. Whenever the process or the machine stops, the
    // file holds either all of its old contents or all of the new. A failure is logged as an error.
    static bool Replace(const std::filesystem::path& file, std::string_view contents);

    // Renames a file that could not be understood to NAME.unreadable (or .unreadable-2, ...), so that the next
    // write does not destroy it. Logs a warning with the reason, or an error when it cannot be moved.
    static bool MoveAside(const std::filesystem::path& file, std::string_view reason);

    // For tools that test what a sudden stop leaves behind: called on the writing thread after each file that
    // Replace has put in place.
    static void SetReplacedListener(void (*listener)(const std::filesystem::path& file));
};
