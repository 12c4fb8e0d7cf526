#include "engine/storage/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include <SDL.h>

#include "engine/scene/errors.h"
#include "engine/scene/log.h"

namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    fs::path folder;
    fs::path temporaryFolder;
    pid_t temporaryOwner = 0;  // a forked child must not remove its parent's folder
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
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log::Error("[Storage]: Cannot make the data folder {}: {}", folder.string(), error.message());
    }
    const std::scoped_lock lock(GetState().mutex);
    GetState().folder = folder;
}

fs::path DataFolder::UserFolder() {
    char* found = SDL_GetPrefPath("", "brakkan");
    if (found == nullptr) {
        throw FatalError(std::string("There is no folder for saved games (name one with --data): ") + SDL_GetError());
    }
    fs::path folder = found;
    SDL_free(found);
    return folder;
}
