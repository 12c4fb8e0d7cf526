#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>

#include "engine/scene/log.h"

namespace {

namespace fs = std::filesystem;

std::atomic<void (*)(const fs::path&)> replacedListener = nullptr;

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

// An open file or folder whose operations throw std::system_error.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (number < 0) {
            ThrowLastError();
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    std::string ReadAll() const {
        std::string contents;
        std::array<char, 16384> buffer;
        while (const ssize_t count = read(number, buffer.data(), buffer.size())) {
            if (count > 0) {
                contents.append(buffer.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                ThrowLastError();
            }
        }
        return contents;
    }

    void WriteAll(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = write(number, contents.data(), contents.size());
            if (count >= 0) {
                contents.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                ThrowLastError();
            }
        }
    }

    // EINVAL means that the file system has no such notion, which some say of folders.
    void Sync() const {
        if (fsync(number) != 0 && errno != EINVAL) {
            ThrowLastError();
        }
    }

    // Waits for other threads and processes that hold the lock. Closing gives it up.
    void Lock() const {
        while (flock(number, LOCK_EX) != 0 && errno == EINTR) {
        }
    }

private:
    int number;
};

// The temporary file has a fixed name, so that a crash leaves at most one behind; the lock on the folder keeps two
// writers from sharing it.
void ReplaceOrThrow(const fs::path& file, std::string_view contents) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.Lock();

    const fs::path temporaryPath = file.string() + ".tmp";
    const Descriptor temporary(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    try {
        temporary.WriteAll(contents);
        temporary.Sync();
        fs::rename(temporaryPath, file);
    } catch (const std::system_error&) {
        unlink(temporaryPath.c_str());
        throw;
    }
    folder.Sync();
}

}  // namespace

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> Files::Read(const fs::path& file) {
    try {
        return Descriptor(file, O_RDONLY).ReadAll();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool Files::Replace(const fs::path& file, std::string_view contents) {
    try {
        ReplaceOrThrow(file, contents);
        if (const auto listener = replacedListener.load()) listener(file);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("[Storage]: Cannot write {}: {}", file.string(), error.code().message());
        return false;
    }
}

bool Files::MoveAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside = file.string() + ".unreadable";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = file.string() + ".unreadable-" + std::to_string(number);
    }

    fs::rename(file, aside, error);
    if (error) {
        Log::Error("[Storage]: {} is unreadable ({}) and cannot be moved aside: {}", file.string(), reason,
                   error.message());
        return false;
    }
    Log::Warning("[Storage]: {} is unreadable ({}) and was moved aside to {}", file.string(), reason, aside.string());
    return true;
}

void Files::SetReplacedListener(void (*listener)(const fs::path& file)) {
    replacedListener = listener;
}
