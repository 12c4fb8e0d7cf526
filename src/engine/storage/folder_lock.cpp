#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    for (int tried = 0; tried < kTries; ++tried) {
        int refusal = 0;
        descriptor = OpenOrMakeAnew(file, refusal);
        if (descriptor < 0) {
            error = {refusal, std::generic_category()};
            return;
        }
        int result = 0;
        do {
            result = flock(descriptor, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            error = {errno, std::generic_category()};
            close(descriptor);
            descriptor = -1;
            return;
        }
        if (IsStillNamed(descriptor, file)) {
            error = {};
            return;
        }
        close(descriptor);
        descriptor = -1;
        error = std::make_error_code(std::errc::operation_would_block);
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), error(other.error) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
        error = other.error;
    }
    return *this;
}
