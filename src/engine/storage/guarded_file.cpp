/*
 * Keeps a stored file from being written over while its contents could still be lost. Reading
 * clears the hold and sets it again if the file is refused or cannot be moved aside. Every write
 * checks that hold first and may lift it by moving the file at that point. One mutex guards the
 * state, but is let go while contents are read or replaced.
 */
#include "engine/storage/guarded_file.h"

#include <map>
#include <memory>

#include "engine/scene/log.h"
#include "engine/storage/file_notices.h"

namespace {

namespace fs = std::filesystem;

struct Guards {
    std::mutex mutex;
    std::map<fs::path, std::unique_ptr<GuardedFile>> byPath;
};

}  // namespace

// The reference stays good after the lock is released, as guards are never erased and each has its
// own allocation. Paths are compared as spelled: "a/x" and "a/./x" would get two guards.
GuardedFile& GuardedFile::For(const fs::path& file, std::size_t largest) {
    static auto* guards = new Guards;  // never destroyed, for a write at the end of the process
    const std::scoped_lock lock(guards->mutex);
    std::unique_ptr<GuardedFile>& guard = guards->byPath[file];
    if (!guard) guard.reset(new GuardedFile(file, largest));
    return *guard;
}

Files::Saved GuardedFile::Read() {
    {
        // Released before the outcome is dealt with, as Refuse and SetAside lock this same mutex,
        // which is not recursive.
        const std::scoped_lock lock(mutex);
        hold = Hold::None;
    }
    Files::Saved saved = Files::ReadSaved(path, largest);
    switch (saved.outcome) {
        case Files::Saved::Outcome::Refused: Refuse(saved.reason); break;
        case Files::Saved::Outcome::Unreadable: SetAside(saved.reason); break;
        case Files::Saved::Outcome::Read:
        case Files::Saved::Outcome::Missing: break;
    }
    return saved;
}

void GuardedFile::Refuse(std::string_view reason) {
    Log::Error("[Storage]: {} cannot be opened ({}). It is left as it is, and the game will not save there.",
               path.string(), reason);
    {
        const std::scoped_lock lock(mutex);
        // Only another Read lifts this hold; MayWriteLocked retries nothing for it.
        hold = Hold::Refused;
    }
    FileNotices::Post(FileNotices::Kind::LeftAlone);
}

bool GuardedFile::SetAside(std::string_view reason) {
    const std::scoped_lock lock(mutex);
    if (Files::MoveAside(path, reason)) {
        FileNotices::Post(FileNotices::Kind::SetAside);
        return true;
    }
    hold = Hold::NotMovedAside;
    FileNotices::Post(FileNotices::Kind::LeftAlone);
    return false;
}

// The original stays in place. If the copy fails, the hold makes the next write move that original
// aside first, so the parts the caller dropped are not lost.
bool GuardedFile::CopyAside(std::string_view contents, std::string_view reason) {
    const std::scoped_lock lock(mutex);
    if (Files::CopyAside(path, contents, reason)) {
        FileNotices::Post(FileNotices::Kind::SetAside);
        return true;
    }
    hold = Hold::NotMovedAside;
    FileNotices::Post(FileNotices::Kind::LeftAlone);
    return false;
}

// The caller holds the mutex. Each call tries the move again, and a file that has since gone
// leaves nothing to protect, so the hold ends.
bool GuardedFile::MayWriteLocked() {
    if (hold == Hold::NotMovedAside &&
        (!Files::Exists(path) || Files::MoveAside(path, "it could not be read at the start", true))) {
        hold = Hold::None;
    }
    return hold == Hold::None;
}

bool GuardedFile::MayWrite() {
    const std::scoped_lock lock(mutex);
    return MayWriteLocked();
}

// Unlike MayWrite, this attempts no move, so it can be true just before a write that succeeds.
bool GuardedFile::IsHeld() const {
    const std::scoped_lock lock(mutex);
    return hold != Hold::None;
}

bool GuardedFile::HasFailed() const {
    const std::scoped_lock lock(mutex);
    return hasFailed;
}

// Under the lock. An auto-save that is refused in the same way again and again says so once in the terminal.
void GuardedFile::ReportNotWritten(std::string_view why) {
    Log::Write(hasReportedNotWritten ? LogLevel::Info : LogLevel::Error,
               fmt::format("[Storage]: {} is not written, as {}.", path.string(), why));
    hasReportedNotWritten = true;
}

GuardedFile::Outcome GuardedFile::Write(std::string_view text) {
    {
        const std::scoped_lock lock(mutex);
        if (!MayWriteLocked()) {
            ReportNotWritten("that would lose what it held when it could not be read");
            return Outcome::Held;
        }
        // A text of exactly `largest` bytes still passes: with a limit of 1048576, 1048577 is the
        // first size refused.
        if (text.size() > largest) {
            ReportNotWritten(fmt::format("at {} bytes it would be larger than the game reads back", text.size()));
            hasFailed = true;
            FileNotices::Post(FileNotices::Kind::NotSaved);
            return Outcome::Failed;
        }
    }
    // Not under the lock, so that the main thread does not wait for a write on another; the folder's lock keeps two
    // writes apart.
    std::error_code error;
    const bool isWritten = Files::Replace(path, text, error);
    // Locked anew for the flags alone. A failed write sets no hold, so the next one may try again.
    const std::scoped_lock lock(mutex);
    hasFailed = !isWritten;
    if (!isWritten) {
        FileNotices::Post(FileNotices::Kind::NotSaved, FileNotices::CauseOf(error));
        return Outcome::Failed;
    }
    hasReportedNotWritten = false;
    return Outcome::Written;
}
