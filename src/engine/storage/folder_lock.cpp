#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Never follows a link, so that nothing outside the folder is made or opened, and never waits for a pipe's writer.
constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // A lock needs no writing: a read-only file, or one on a read-only disk, serves as well.
    if (descriptor < 0) {
        const int refusal = errno;
        descriptor = open(file.c_str(), O_RDONLY | kFlags);
        if (descriptor < 0) {
            error = {errno == ENOENT ? refusal : errno, std::generic_category()};
            return;
        }
    }
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        error = {errno, std::generic_category()};
        close(descriptor);
        descriptor = -1;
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
