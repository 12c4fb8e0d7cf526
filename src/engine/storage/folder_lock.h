#pragma once

#include <filesystem>
#include <system_error>

// Marks a folder as in use by this process for as long as the object lives, so that a second copy of the game cannot
// play on the same files. The mark is two locks that the system drops when the process ends however it ends, so a
// killed game never leaves a folder locked, and that programs the game starts do not inherit:
// - a name of the folder itself, by its device and inode, which no file operation in the folder can take away, and
//   which a link to the folder reaches as well;
// - an advisory lock on the file "lock" in the folder, which also holds across machines that share the folder, and
//   against copies of the game that lock only that file.
// Either one in use refuses the folder; either one taken holds it. Writers lock the folder itself only while they
// write, which neither lock touches. A link, a socket or a file that may not be opened under the file's name is
// replaced by a new lock wherever the folder may be written.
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

    bool IsHeld() const { return file >= 0 || key >= 0; }

    // Another process holds the folder.
    bool IsInUse() const { return error == std::errc::operation_would_block; }

    // Why the lock is not held, when it is not.
    std::error_code Error() const { return error; }

    // Whether the folder now under this name is the one held, as it is unless the held one was moved or removed. True
    // where that cannot be told.
    bool IsOf(const std::filesystem::path& folder) const;

private:
    void Release();

    int folder = -1;  // keeps the folder's inode, and so its key, from going to another folder while held
    int key = -1;
    int file = -1;
    std::error_code error;
};
