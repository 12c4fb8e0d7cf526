#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/scene/errors.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"

namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    fs::path folder;
    fs::path temporaryFolder;
    pid_t temporaryOwner = 0;  // a forked child must not remove its parent's folder
    FolderLock lock;
    fs::path held;           // the folder's absolute name, to tell writes into it
    bool isRefused = false;  // writes are held back, as another copy has the folder under that name
};

// Never destroyed: a writer thread may still ask for the path while the process ends.
State& GetState() {
    static auto* state = new State;
    return *state;
}

[[gnu::destructor]] void RemoveTemporaryFolder() {
    if (GetState().temporaryOwner == getpid()) {
        std::error_code ignored;
        fs::remove_all(GetState().temporaryFolder, ignored);
    }
}

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "brakkan-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw FatalError("Cannot make a temporary data folder at " + pattern);
    }
    return pattern;
}

// An absolute path from the environment, else empty. A relative one would put the game's files under whatever folder
// it was started from, where they would seem lost once it was started from another, so it is ignored.
fs::path AbsolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    fs::path path = value;
    if (path.is_absolute()) return path;
    Log::Warning("[Storage]: {} is \"{}\", which is not an absolute path, so it is ignored", name, value);
    return {};
}

// HOME, or else the home folder of the user's account.
fs::path HomeFolder() {
    fs::path home = AbsolutePathFromEnvironment("HOME");
    if (!home.empty()) return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    throw FatalError("There is no folder for saved games, as HOME names none (name one with --data)");
}

fs::path AbsoluteName(const fs::path& folder) {
    std::error_code ignored;
    const fs::path name = fs::absolute(folder, ignored).lexically_normal();
    return name.has_filename() ? name : name.parent_path();
}

// A data folder moved or removed while the game runs is made anew under its name by the next write, maybe by a second
// copy of the game started there meanwhile, which the lock on the old folder does not keep out. So each write into it
// makes sure of the lock first: a new folder under the name is held anew, and one that another copy holds is not
// written, so that neither copy writes over the other's progress.
std::error_code CheckWrite(const fs::path& folder) {
    State& state = GetState();
    std::unique_lock lock(state.mutex);
    if (!state.lock.IsHeld() || AbsoluteName(folder) != state.held || state.lock.IsOf(folder)) return {};
    FolderLock taken(folder);
    const bool isRefused = taken.IsInUse();
    const bool isNews = isRefused && !state.isRefused;
    state.isRefused = isRefused;
    const bool isHeldAnew = taken.IsHeld();
    if (isHeldAnew) state.lock = std::move(taken);
    lock.unlock();

    if (isNews) {
        Log::Error("[Storage]: Another copy of the game is using the data folder {}, so this one does not write there",
                   folder.string());
    }
    if (isHeldAnew) {
        Log::Warning("[Storage]: The data folder {} was moved or removed while the game ran, so it is held anew",
                     folder.string());
    }
    // Told to the player as the folder in use.
    return isRefused ? std::make_error_code(std::errc::device_or_resource_busy) : std::error_code{};
}

}  // namespace

fs::path DataFolder::Path() {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    if (state.folder.empty()) {
        state.folder = state.temporaryFolder = MakeTemporaryFolder();
        state.temporaryOwner = getpid();
    }
    return state.folder;
}

void DataFolder::SetPath(const fs::path& folder) {
    State& state = GetState();
    {
        // The folder held so far is let go first, as it may be this one again.
        const std::scoped_lock lock(state.mutex);
        state.lock = {};
    }

    FolderLock taken;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log::Error("[Storage]: Cannot make the data folder {}: {}", folder.string(), error.message());
    } else {
        taken = FolderLock(folder);
        if (taken.IsInUse()) {
            throw FatalError(
                fmt::format("Another copy of the game is using the data folder {}. Close it first, or "
                            "name another folder with --data.",
                            folder.string()));
        }
        if (!taken.IsHeld()) {
            Log::Warning("[Storage]: Cannot lock the data folder {} against a second copy of the game: {}",
                         folder.string(), taken.Error().message());
        }
    }
    const std::scoped_lock lock(state.mutex);
    state.lock = std::move(taken);
    state.folder = folder;
    state.held = AbsoluteName(folder);
    state.isRefused = false;
    Files::SetFolderCheck(&CheckWrite);
}

fs::path DataFolder::UserFolder() {
    fs::path data = AbsolutePathFromEnvironment("XDG_DATA_HOME");
    if (data.empty()) data = HomeFolder() / ".local" / "share";
    return data / "brakkan";
}
