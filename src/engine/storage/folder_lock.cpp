#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// Never follows a link, so that nothing outside the folder is made or opened, and never waits for a pipe's writer.
constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

// Tries to take the name again when it was replaced between the open and the lock, as by a second copy of the game
// that made the lock anew at the same moment.
constexpr int kTries = 3;

// A lock needs no writing: a read-only file, or one on a read-only disk, serves as well. On failure `refusal` says
// why.
int OpenLock(const std::filesystem::path& file, int& refusal) {
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (descriptor >= 0) return descriptor;
    refusal = errno;
    descriptor = open(file.c_str(), O_RDONLY | kFlags);
    if (descriptor < 0 && errno != ENOENT) refusal = errno;
    return descriptor;
}

// What the name can stand for and still not serve: a link, a socket, a file that may not be opened.
bool CannotServe(int refusal) {
    return refusal == ELOOP || refusal == ENXIO || refusal == EACCES || refusal == EPERM;
}

// Any of those under the name would let every copy of the game play on without the lock. The lock holds nothing, so
// such a thing is removed (a link itself, never what it names) and the lock made anew. A folder serves as a lock as it
// is.
int OpenOrMakeAnew(const std::filesystem::path& file, int& refusal) {
    const int descriptor = OpenLock(file, refusal);
    struct stat status {};
    if (descriptor >= 0 || !CannotServe(refusal) || lstat(file.c_str(), &status) != 0 || S_ISDIR(status.st_mode) ||
        unlink(file.c_str()) != 0) {
        return descriptor;
    }
    return OpenLock(file, refusal);
}

bool IsStillNamed(int descriptor, const std::filesystem::path& file) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The lock on the file "lock", or -1 with `error` set.
int LockFile(const std::filesystem::path& file, std::error_code& error) {
    for (int tried = 0; tried < kTries; ++tried) {
        int refusal = 0;
        const int descriptor = OpenOrMakeAnew(file, refusal);
        if (descriptor < 0) {
            error = {refusal, std::generic_category()};
            return -1;
        }
        int result = 0;
        do {
            result = flock(descriptor, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            error = {errno, std::generic_category()};
            close(descriptor);
            return -1;
        }
        if (IsStillNamed(descriptor, file)) return descriptor;
        close(descriptor);
        error = std::make_error_code(std::errc::operation_would_block);
    }
    return -1;
}

// The file lock alone is lost with the file's name: once "lock" is deleted, renamed or replaced, a second copy locks a
// new file and plays beside the first. Noticing that and locking anew would leave a window in which both run. So the
// folder is also named, for as long as this process lives, by a socket in the system's abstract namespace, keyed by
// the folder's device and inode: that name is no file at all, taking it is one step that only one process can win,
// and the system frees it with the socket when the process ends. Saving never waits for it, unlike a lock on the
// folder itself, which writers take while they write. Copies in another network namespace, as in some sandboxes, do
// not see each other's names; the file lock still stands between them.
std::string KeyName(const struct stat& folder) {
    return fmt::format("brakkan data folder {:x} {:x}", folder.st_dev, folder.st_ino);
}

// The socket that holds the folder's key, or -1 with `error` set.
int TakeKey(int folder, std::error_code& error) {
    struct stat status {};
    if (fstat(folder, &status) != 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    const std::string name = KeyName(status);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading zero byte puts the name in the abstract namespace, where it is as long as given, with no end mark.
    if (name.size() + 1 > sizeof(address.sun_path)) {
        error = std::make_error_code(std::errc::filename_too_long);
        return -1;
    }
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());

    // A stream socket that never listens: nothing can be sent to it or queued on it.
    const int key = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (key < 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    if (bind(key, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        error = errno == EADDRINUSE ? std::make_error_code(std::errc::operation_would_block)
                                    : std::error_code(errno, std::generic_category());
        close(key);
        return -1;
    }
    return key;
}

void Close(int& descriptor) {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& named) {
    // Through any link to the folder, and with no permission on the folder itself.
    folder = open(named.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::error_code keyError;
    if (folder < 0) {
        keyError = {errno, std::generic_category()};
    } else {
        key = TakeKey(folder, keyError);
    }
    if (keyError == std::errc::operation_would_block) {
        error = keyError;
        Release();
        return;
    }
    std::error_code fileError;
    file = LockFile(named / kFileName, fileError);
    if (fileError == std::errc::operation_would_block || !IsHeld()) {
        error = fileError;
        Release();
        return;
    }
    error = {};
}

bool FolderLock::IsOf(const std::filesystem::path& named) const {
    struct stat held {};
    struct stat status {};
    if (folder < 0 || fstat(folder, &held) != 0) return true;
    return stat(named.c_str(), &status) == 0 && status.st_dev == held.st_dev && status.st_ino == held.st_ino;
}

FolderLock::~FolderLock() {
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder(std::exchange(other.folder, -1)),
      key(std::exchange(other.key, -1)),
      file(std::exchange(other.file, -1)),
      error(other.error) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        folder = std::exchange(other.folder, -1);
        key = std::exchange(other.key, -1);
        file = std::exchange(other.file, -1);
        error = other.error;
    }
    return *this;
}

void FolderLock::Release() {
    Close(file);
    Close(key);
    Close(folder);
}
