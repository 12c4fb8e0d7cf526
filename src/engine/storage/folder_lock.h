#pragma once

#include <filesystem>
#include <system_error>

// Marks a folder as in use by this process for as long as the object lives, so that a second copy of the game cannot
// play on the same files. The mark is an advisory lock on the file "lock" in the folder, which the system drops when
// the process ends however it ends, so a killed game never leaves a folder locked. Programs that the game starts do
// not inherit it. Writers lock the folder itself only while they write, which this lock leaves alone. A link, a socket
// or a file that may not be opened under the name is replaced by a new lock wherever the folder may be written.
class FolderLock {
public:
    static constexpr const char* kFileName = "lock";

    FolderLock() = default;
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool IsHeld() const { return descriptor >= 0; }

    // Another process holds the folder.
    bool IsInUse() const { return error == std::errc::operation_would_block; }

    // Why the lock is not held, when it is not.
    std::error_code Error() const { return error; }

private:
    int descriptor = -1;
    std::error_code error;
};
