#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

#include "engine/scene/log.h"

namespace {

namespace fs = std::filesystem;

std::atomic<void (*)(const fs::path&)> replacedListener = nullptr;
std::atomic<std::error_code (*)(const fs::path&)> folderCheck = nullptr;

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

    // Stops after one byte more than `largest`, so that the caller can tell a file that is too long.
    std::string ReadAll(std::size_t largest = std::string::npos - 1) const {
        std::string contents;
        std::array<char, 16384> buffer;
        while (contents.size() <= largest) {
            const std::size_t wanted = std::min(buffer.size(), largest + 1 - contents.size());
            const ssize_t count = read(number, buffer.data(), wanted);
            if (count == 0) break;
            if (count > 0) {
                contents.append(buffer.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                ThrowLastError();
            }
        }
        return contents;
    }

    struct stat Status() const {
        struct stat status {};
        if (fstat(number, &status) != 0) ThrowLastError();
        return status;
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
    if (const auto check = folderCheck.load()) {
        if (const std::error_code refusal = check(folderPath)) throw std::system_error(refusal);
    }

    // A folder, a link or a pipe that a stopped write or anyone else left under the name would make every write fail,
    // or wait.
    const fs::path temporaryPath = file.string() + ".tmp";
    fs::remove_all(temporaryPath);
    const Descriptor temporary(temporaryPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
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

// A name that cannot be looked up at all, as under a loop of links or a name too long, counts as free: moving the file
// there then fails for the same reason and says so, where looking further would never end.
fs::path FreeAsideName(const fs::path& file) {
    return Files::AsideName(file.string(), [](const std::string& name) {
        std::error_code error;
        const fs::file_type type = fs::symlink_status(name, error).type();
        return type == fs::file_type::not_found || type == fs::file_type::none;
    });
}

// The last failure logged for each file, so that an auto-save that fails in the same way again and again says so once
// in the terminal.
struct Failures {
    std::mutex mutex;
    std::map<fs::path, std::string> last;
};

Failures& GetFailures() {
    static auto* failures = new Failures;  // never destroyed, for a write at the end of the process
    return *failures;
}

void ReportFailure(const fs::path& file, const std::error_code& error) {
    const std::string message = fmt::format("[Storage]: Cannot write {}: {}", file.string(), error.message());
    Failures& failures = GetFailures();
    const std::scoped_lock lock(failures.mutex);
    std::string& last = failures.last[file];
    Log::Write(last == message ? LogLevel::Info : LogLevel::Error, message);
    last = message;
}

void ForgetFailure(const fs::path& file) {
    Failures& failures = GetFailures();
    const std::scoped_lock lock(failures.mutex);
    failures.last.erase(file);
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

Files::Saved Files::ReadSaved(const fs::path& file, std::size_t largest) {
    using enum Saved::Outcome;
    try {
        // Not blocking, so that opening a pipe with no writer does not wait for one.
        const Descriptor opened(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        const struct stat status = opened.Status();
        if (!S_ISREG(status.st_mode)) return {.outcome = Unreadable, .reason = "not a regular file"};
        std::string contents = opened.ReadAll(largest);
        if (contents.size() > largest) {
            const std::string size =
                largest >= 1 << 20 ? fmt::format("{} MB", largest >> 20) : fmt::format("{} KB", largest >> 10);
            return {.outcome = Unreadable, .reason = "larger than " + size};
        }
        return {.outcome = Read, .contents = std::move(contents)};
    } catch (const std::system_error& error) {
        const auto code = static_cast<std::errc>(error.code().value());
        if (code == std::errc::no_such_file_or_directory) return {.outcome = Missing};
        const bool isRefused = code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
        return {.outcome = isRefused ? Refused : Unreadable, .reason = error.code().message()};
    }
}

bool Files::Replace(const fs::path& file, std::string_view contents) {
    std::error_code ignored;
    return Replace(file, contents, ignored);
}

bool Files::Replace(const fs::path& file, std::string_view contents, std::error_code& error) {
    try {
        ReplaceOrThrow(file, contents);
        ForgetFailure(file);
        if (const auto listener = replacedListener.load()) listener(file);
        error.clear();
        return true;
    } catch (const std::system_error& thrown) {
        error = thrown.code();
        ReportFailure(file, error);
        return false;
    }
}

std::error_code Files::ProbeWritable(const fs::path& folder) {
    // Some bytes, as a full disk may still make an empty file.
    static const std::string kProbe(4096, '\0');
    const fs::path probe = folder / ".write-probe";
    try {
        fs::create_directories(folder);  // as the first write would, so that its failure gives the reason
        fs::remove_all(probe);
        const Descriptor written(probe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        try {
            written.WriteAll(kProbe);
        } catch (const std::system_error&) {
            unlink(probe.c_str());
            throw;
        }
        unlink(probe.c_str());
        return {};
    } catch (const std::system_error& error) {
        return error.code();
    }
}

bool Files::MoveAside(const fs::path& file, std::string_view reason, bool isRetry) {
    std::error_code error;
    const fs::path aside = FreeAsideName(file);
    fs::rename(file, aside, error);
    if (error) {
        Log::Write(isRetry ? LogLevel::Info : LogLevel::Error,
                   fmt::format("[Storage]: {} is unreadable ({}) and cannot be moved aside: {}", file.string(), reason,
                               error.message()));
        return false;
    }
    Log::Warning("[Storage]: {} is unreadable ({}) and was moved aside to {}", file.string(), reason, aside.string());
    return true;
}

std::string Files::AsideName(std::string_view name, int number) {
    return number <= 1 ? fmt::format("{}.unreadable", name) : fmt::format("{}.unreadable-{}", name, number);
}

std::string Files::AsideName(std::string_view name, const std::function<bool(const std::string&)>& isFree) {
    std::string aside = AsideName(name, 1);
    for (int number = 2; !isFree(aside); ++number) aside = AsideName(name, number);
    return aside;
}

void Files::SetReplacedListener(void (*listener)(const fs::path& file)) {
    replacedListener = listener;
}

void Files::SetFolderCheck(std::error_code (*check)(const fs::path& folder)) {
    folderCheck = check;
}

bool Files::CopyAside(const fs::path& file, std::string_view contents, std::string_view reason) {
    const fs::path aside = FreeAsideName(file);
    if (!Replace(aside, contents)) return false;
    Log::Warning("[Storage]: {} is partly unreadable ({}); what could be read is kept, and the whole was copied to {}",
                 file.string(), reason, aside.string());
    return true;
}
