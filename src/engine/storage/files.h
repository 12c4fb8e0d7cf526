#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file operations for the player's data. None of them throws, and any thread may call them.
class Files {
public:
    // False only when there is surely nothing at the path.
    static bool Exists(const std::filesystem::path& file);

    // Empty when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // What reading a file of the player's data found.
    struct Saved {
        enum class Outcome {
            Read,
            Missing,
            Refused,     // there is a file, which this user may not read: it is not damaged
            Unreadable,  // not a regular file, larger than any the game writes, or failing as it is read
        };
        Outcome outcome = Outcome::Missing;
        std::string contents;  // when read
        std::string reason;    // otherwise, in a few words
    };
    // A pipe, a device or a file past `largest` bytes is refused without waiting or filling memory. Links are
    // followed.
    static constexpr std::size_t kLargestSaved = 16 << 20;  // bytes; a whole campaign writes some kilobytes
    static Saved ReadSaved(const std::filesystem::path& file, std::size_t largest = kLargestSaved);

    // Gives the file new contents, making its folder if need be. Whenever the process or the machine stops, the
    // file holds either all of its old contents or all of the new. A failure is logged as an error. Whatever a
    // stopped write left in the way of the temporary file, even a folder or a link, is cleared first. The same failure
    // of the same file again is logged only in the verbose log, until a write of it goes through.
    static bool Replace(const std::filesystem::path& file, std::string_view contents);
    static bool Replace(const std::filesystem::path& file, std::string_view contents, std::error_code& error);

    // Whether a file can be made in the folder, which is made if need be, and given some contents; nothing is left
    // behind. Empty when it can.
    static std::error_code ProbeWritable(const std::filesystem::path& folder);

    // Renames a file that could not be understood to NAME.unreadable (or .unreadable-2, ...), so that the next
    // write does not destroy it. Logs a warning with the reason, or an error when it cannot be moved; only information
    // when `isRetry`, as that error has been shown already.
    static bool MoveAside(const std::filesystem::path& file, std::string_view reason, bool isRetry = false);

    // For tools that test what a sudden stop leaves behind: called on the writing thread after each file that
    // Replace has put in place.
    static void SetReplacedListener(void (*listener)(const std::filesystem::path& file));
    // The same for a file of which the readable part is kept, and whose old contents the next write would lose: they
    // are written to the first free NAME.unreadable, and the file stays.
    static bool CopyAside(const std::filesystem::path& file, std::string_view contents, std::string_view reason);

    // NAME.unreadable, or NAME.unreadable-2, ...: the first for which `isFree` holds. Files and the keys of stores
    // kept aside are named alike.
    static std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& isFree);
    static std::string AsideName(std::string_view name, int number);

    // Asked on the writing thread, with the folder made and locked, before Replace puts a file into it: a failure
    // stops the write, which fails with it.
    static void SetFolderCheck(std::error_code (*check)(const std::filesystem::path& folder));
};
