#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

// One file of the player's data, which is read at the start and afterwards only replaced whole: the save file, the
// preferences. It keeps the one policy for such a file in trouble. A file that this user may not open is never written
// over. A damaged one is moved aside; when it cannot be, it is held, and moved aside before anything is written in its
// place. A text larger than the file may be is never written, so that the file is never replaced by one that the next
// start would refuse. The player is told of each (FileNotices), and the log has the details. Any thread may use it.
class GuardedFile {
public:
    // The one guard of a path, for the life of the process. `largest`, in bytes, binds both reading and writing; the
    // first call for a path sets it.
    static GuardedFile& For(const std::filesystem::path& file, std::size_t largest = Files::kLargestSaved);

    const std::filesystem::path& Path() const { return path; }

    // Reads the file whole. Trouble is dealt with here, so the caller has only the contents, or a missing file; after
    // any other outcome the game goes on without the file.
    Files::Saved Read();
    // For contents that were read but cannot be understood. True when the file was moved aside.
    bool SetAside(std::string_view reason);
    // For contents of which the readable part is kept: the whole text is copied to the first free NAME.unreadable.
    // True when it was.
    bool CopyAside(std::string_view contents, std::string_view reason);

    enum class Outcome { Written, Held, Failed };
    // False while the file may not be written over. A damaged file that is still in place is moved aside here, if it
    // can be now.
    bool MayWrite();
    bool IsHeld() const;
    Outcome Write(std::string_view text);
    // Whether the last write failed.
    bool HasFailed() const;

private:
    GuardedFile(std::filesystem::path file, std::size_t largest) : path(std::move(file)), largest(largest) {}

    void Refuse(std::string_view reason);
    bool MayWriteLocked();
    void ReportNotWritten(std::string_view why);

    enum class Hold { None, Refused, NotMovedAside };

    const std::filesystem::path path;
    const std::size_t largest;
    mutable std::mutex mutex;  // guards the three fields below
    Hold hold = Hold::None;
    bool hasFailed = false;
    bool hasReportedNotWritten = false;  // since the last write that went through
};
